// Labels, pictures, fonts and control arrays.
#include <functional>

#include <gtest/gtest.h>

#include "support/failure_number.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/forms/forms.h"
#include "platform/runtime/failure.h"
#include "support/recording_dialogs.h"
#include "support/simulated_input.h"
#include "support/test_support.h"

using namespace forms;

namespace {

// Columns (or rows) of a picture holding a pixel close to `ink`.
int inkedColumns(const QImage& image, QColor ink, bool rows = false)
{
    // The measure is how many columns contain ink, not how many pixels do, so a wider text gives a
    // larger number whatever its height. An image with no close pixel gives 0.
    int count = 0;
    // With rows set, the outer loop walks y and the inner one x, so the same scan counts rows. The
    // pixelColor call below has to swap its arguments to match.
    const int outer = rows ? image.height() : image.width();
    const int inner = rows ? image.width() : image.height();
    for (int i = 0; i < outer; ++i)
        for (int j = 0; j < inner; ++j) {
            const QColor c = rows ? image.pixelColor(j, i) : image.pixelColor(i, j);
            // The three channel differences are added, so the edge pixels that smoothing leaves
            // lighter still count. Against black, a grey of 39 differs by 117 and is ink, while a
            // grey of 40 differs by 120 and is not.
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 120) {
                ++count;
                // One hit settles the column. Without leaving the inner loop here, a column would
                // be counted once for each inked pixel.
                break;
            }
        }
    return count;
}


} // namespace

// A point is 1/72 inch, so pixels are points times 96/72: 6.75 points give 9 and 20.25 give 27.
// The cases all come out whole, so they say nothing about how a fraction is rounded.
TEST(Fonts, PointsAreTakenAtNinetySixDotsPerInch)
{
    const std::vector<std::pair<double, int>> cases{{6.75, 9}, {8.25, 11}, {9, 12}, {11.25, 15}, {12, 16}, {18, 24}, {20.25, 27}};
    for (auto [points, pixels] : cases)
        EXPECT_EQ(FontPixelSize(points), pixels) << points;
    // The same conversion has to reach the QFont: 9 points become a pixel size of 12, which makes
    // the text independent of the screen's own resolution.
    EXPECT_EQ(ToQFont(StdFont{QStringLiteral("Arial"), 9, true}).pixelSize(), 12);
}

TEST(Fonts, FamiliesOfThePlatformResolveToInstalledOnes)
{
    // QFontInfo reports the family actually matched, where QFont would only repeat the one
    // requested. The test therefore needs Liberation Sans on the machine that runs it.
    EXPECT_EQ(QFontInfo(ToQFont(StdFont{QStringLiteral("Arial"), 9})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(ToQFont(StdFont{QStringLiteral("MS Sans Serif"), 8.25f})).family(), "Liberation Sans");
    // A name that needs no substitute comes back unchanged.
    EXPECT_EQ(ResolveFamily(QStringLiteral("DejaVu Serif")), "DejaVu Serif");
}

TEST(Labels, CaptionsAreShownAsPlainText)
{
    Form f;
    Label plain(&f), markup(&f);
    // Both labels get the same size, colours and font, so only the captions can make their ink
    // differ. The black ink expected below is the text colour they start with.
    for (Label* l : {&plain, &markup}) {
        l->Move(0, 0, 300, 20);
        l->setBackStyle(vbOpaque);
        l->setBackColor(vbWhite);
        l->setFont(StdFont{QStringLiteral("Arial"), 12});
    }
    plain.setCaption(QStringLiteral("W"));
    // Read as markup this would be a single bold W, hardly wider than the plain one. Read as text
    // it is eight characters, which is why three times the plain width separates the two cases.
    markup.setCaption(QStringLiteral("<b>W</b>"));
    const int w = inkedColumns(plain.grab().toImage(), Qt::black);
    const int m = inkedColumns(markup.grab().toImage(), Qt::black);
    // This guards the next comparison: if nothing were drawn, w would be 0 and almost any ink in
    // the other label would pass.
    EXPECT_GT(w, 5);
    EXPECT_GT(m, 3 * w); // the tags are drawn as characters
    markup.setToolTipText(QStringLiteral("<i>a & b</i>"));
    EXPECT_EQ(markup.ToolTipText(), "<i>a & b</i>");
    // Qt shows a tool tip that looks like markup as rich text, so the widget's own tip holds the
    // escaped form while ToolTipText still returns what was set.
    EXPECT_TRUE(markup.toolTip().contains("&lt;i&gt;a &amp; b"));
}

TEST(Labels, SymbolFontArrowsAreTrianglesPointingUpAndDown)
{
    Form f;
    Label up(&f), down(&f);
    for (Label* l : {&up, &down}) {
        l->Move(0, 0, 17, 17);
        l->setBackStyle(vbOpaque);
        l->setBackColor(vbBlack);
        // The ink is strong in red and the background has none, so the red channel alone tells the
        // two apart in the profile below.
        l->setForeColor(RGB(255, 204, 0));
        l->setFont(StdFont{QStringLiteral("Marlett"), 11.25f});
    }
    up.setCaption(QStringLiteral("5"));
    down.setCaption(QStringLiteral("6"));
    // Width of the ink on each row, top to bottom.
    auto profile = [](const QImage& img) {
        std::vector<int> widths;
        for (int y = 0; y < img.height(); ++y) {
            int n = 0;
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y).red() > 128;
            // Rows without ink are left out, so front() and back() are the first and last rows of
            // the glyph itself, whatever margin surrounds it.
            if (n)
                widths.push_back(n);
        }
        return widths;
    };
    const std::vector<int> u = profile(up.grab().toImage());
    const std::vector<int> d = profile(down.grab().toImage());
    // front() and back() are undefined on an empty vector, so this stops the test before they are
    // reached. Three rows are also the least that makes a shape worth comparing.
    ASSERT_GE(u.size(), 3u);
    ASSERT_GE(d.size(), 3u);
    EXPECT_LT(u.front(), u.back()); // narrow at the top: points up
    EXPECT_GT(d.front(), d.back());
}

TEST(Labels, BorderAndAlignment)
{
    Form f;
    Label l(&f);
    l.Move(0, 0, 60, 17);
    l.setBackStyle(vbOpaque);
    l.setBackColor(vbWhite);
    l.setFont(StdFont{QStringLiteral("Arial"), 9});
    l.setCaption(QStringLiteral("ab"));
    l.setAlignment(vbRightJustify);
    QImage img = l.grab().toImage();
    EXPECT_GT(img.pixelColor(0, 0).red(), 200); // no border
    // The value 60 is the label's width, one past its last column, and means that no ink has been
    // found yet. The outer loop stops as soon as it changes.
    int firstInk = 60;
    for (int x = 0; x < 60 && firstInk == 60; ++x)
        for (int y = 0; y < 17; ++y)
            if (img.pixelColor(x, y).red() < 100) {
                firstInk = x;
                break;
            }
    EXPECT_GT(firstInk, 40); // the text sits at the right
    l.setBorderStyle(vbFixedSingle);
    img = l.grab().toImage();
    EXPECT_LT(img.pixelColor(0, 0).red(), 50);
    // In a label of 60 by 17 pixels, (59, 16) is the last pixel, so together with (0, 0) this
    // shows that the border reaches both opposite corners.
    EXPECT_LT(img.pixelColor(59, 16).red(), 50);
}

TEST(Pictures, SkinPicturesAtTheirOwnSizeOrAGivenOne)
{
    // Skin pictures are looked up by bare name in the skin folder under the application path, so
    // the path must be set before the first load.
    App::setPath(test_support::source(QString()));
    const StdPicture own = LoadSkinPicture(QStringLiteral("sample"));
    EXPECT_EQ(own.size(), QSize(48, 24));
    // The requested size is twice the picture's own in both directions, so the proportions stay
    // the same.
    const StdPicture big = LoadSkinPicture(QStringLiteral("sample"), QSize(96, 48));
    EXPECT_EQ(big.size(), QSize(96, 48));
    // Transparent outside the rounded corners, opaque inside.
    const QImage img = own.pixmap().toImage();
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(24, 12)), 255);
}

// The raster the build writes beside a skin SVG is read in place of drawing it, pixel for pixel;
// a raster older than its SVG, damaged, or of another size than the one asked is passed over and
// the SVG drawn.
TEST(Pictures, TheRasterBesideTheSvgIsReadInsteadOfDrawingIt)
{
    // A folder of its own lets the test write, age, damage and remove the raster without touching
    // the source tree.
    QTemporaryDir dir;
    App::setPath(dir.path());
    QDir().mkpath(dir.path() + "/skin");
    const QString svg = dir.path() + "/skin/sample.svg";
    const QString raster = RasterPathOf(svg);
    ASSERT_TRUE(QFile::copy(test_support::source("skin/sample.svg"), svg));
    // Both sides of each comparison go through one pixel format, because QImage equality also
    // depends on the format and not just on the visible colours.
    auto pixels = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    const QImage drawn = pixels(RenderSvg(svg, QSize()));
    // QImage shares its data until written to, so fill() detaches this copy and leaves drawn as it
    // was. One flat red cannot be mistaken for the drawn sample, so the result shows which source
    // was used.
    QImage marked = drawn;
    marked.fill(qRgba(200, 0, 0, 255));
    ASSERT_TRUE(WriteRaster(drawn, raster));
    // Raster and drawing hold the same pixels here, so this checks that writing and reading lose
    // nothing. Which of the two was used is settled by the marked cases below.
    EXPECT_EQ(pixels(LoadSkinPicture(QStringLiteral("sample")).pixmap().toImage()), drawn);

    // The SVG is not written again after this, so its time is a fixed reference for making a
    // raster older.
    const QDateTime svgTime = QFileInfo(svg).lastModified();
    // Each case puts the raster into its own state first, so no case depends on what the one
    // before left behind. An invalid asked size stands for the call without a size.
    const struct {
        const char* name;
        std::function<void()> prepare;
        QSize asked;
        bool fromRaster;
    } cases[] = {
        {"a raster of other pixels is read as it stands", [&] { WriteRaster(marked, raster); }, QSize(), true},
        {"at the size asked when it is the raster's", [&] { WriteRaster(marked, raster); }, QSize(48, 24), true},
        {"another size is drawn", [&] { WriteRaster(marked, raster); }, QSize(96, 48), false},
        {"an older raster is drawn over",
         [&] {
             // The raster is written first and dated back afterwards, since writing would renew
             // its time. Ten seconds leave a clear gap even where file times are coarse.
             WriteRaster(marked, raster);
             QFile f(raster);
             // A failing ASSERT returns from this lambda only, not from the test, and it compiles
             // here because the lambda returns void.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(svgTime.addSecs(-10), QFileDevice::FileModificationTime));
         },
         QSize(), false},
        {"a damaged raster is drawn over",
         [&] {
             WriteRaster(marked, raster);
             QFile f(raster);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Losing a single byte is enough: the file still exists and is recent, so only a
             // check of its contents can reject it.
             f.resize(f.size() - 1);
         },
         QSize(), false},
        {"no raster is drawn", [&] { QFile::remove(raster); }, QSize(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const QImage shown = pixels((c.asked.isValid() ? LoadSkinPicture(QStringLiteral("sample"), c.asked)
                                                       : LoadSkinPicture(QStringLiteral("sample")))
                                        .pixmap()
                                        .toImage());
        // The expected drawing is made at the size asked. For an invalid size RenderSvg uses the
        // SVG's own, as it did for drawn above.
        const QImage expected = c.fromRaster ? marked : pixels(RenderSvg(svg, c.asked));
        EXPECT_EQ(shown, expected);
    }
    // The application path outlives this test and the temporary folder does not, so the path is
    // put back for the tests that follow.
    App::setPath(QCoreApplication::applicationDirPath());
}

TEST(Pictures, MissingOrBrokenFilesAreFailures)
{
    QTemporaryDir dir;
    App::setPath(dir.path());
    QDir().mkpath(dir.path() + "/skin");
    QFile broken(dir.path() + "/skin/broken.svg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no picture");
    // Closing writes the buffered text to disk. Until then the loader could find an empty file.
    broken.close();
    // A missing file gives 53, while one that exists but holds no picture gives 481, both by skin
    // name and by full path.
    EXPECT_EQ(failureNumber([] { LoadSkinPicture(QStringLiteral("none")); }), 53);
    EXPECT_EQ(failureNumber([] { LoadSkinPicture(QStringLiteral("broken")); }), 481);
    EXPECT_EQ(failureNumber([&] { LoadPicture(dir.path() + "/skin/broken.svg"); }), 481);
    // An empty file name is no failure: it yields a null picture.
    EXPECT_TRUE(LoadPicture(QString()).isNull());
    App::setPath(QCoreApplication::applicationDirPath());
}

TEST(PictureBoxes, HoldControlsAndCopyPictures)
{
    App::setPath(test_support::source(QString()));
    Form f;
    PictureBox a(&f, QStringLiteral("Pic_A")), b(&f, QStringLiteral("Pic_B"));
    a.setPicture(LoadSkinPicture(QStringLiteral("sample")));
    b.setPicture(a.Picture());
    EXPECT_EQ(b.Picture().size(), QSize(48, 24));
    // The label is declared after the box that contains it, so it is destroyed first. A Qt parent
    // deletes the children it still has, which must not happen to an object on the stack.
    Label inside(&a);
    inside.Move(5, 6, 10, 10);
    EXPECT_EQ(inside.Container(), &a);
    // The label's position counts from the box's top left corner, so its place on the form is the
    // box's position plus (5, 6).
    EXPECT_EQ(inside.mapTo(&f, QPoint(0, 0)), a.pos() + QPoint(5, 6));
    a.setVisible(false);
    EXPECT_TRUE(inside.Visible()); // its own setting
    EXPECT_FALSE(inside.isVisible()); // but hidden with its container
}

TEST(ControlArrays, GrowAndShrinkAtRunTime)
{
    Form f;
    ControlArray<Label> Lbl_Nom(&f, QStringLiteral("Lbl_Nom"));
    Label& first = Lbl_Nom.Add(0);
    first.Move(32, 2, 136, 17);
    first.setCaption(QStringLiteral("Langue 1"));
    first.setForeColor(vbWhite);
    first.setFontBold(true);
    first.setVisible(false);
    // Load makes the new element from an existing one, so caption, colours, font and position
    // arrive already set. Add, as used for element 0, takes no model.
    Label& second = Lbl_Nom.Load(1);
    EXPECT_EQ(second.Index(), 1);
    EXPECT_EQ(second.Caption(), "Langue 1");
    EXPECT_EQ(second.ForeColor(), vbWhite);
    EXPECT_TRUE(second.FontBold());
    EXPECT_EQ(second.Left(), 32);
    EXPECT_EQ(second.Width(), 136);
    EXPECT_FALSE(second.Visible());
    // The changed top matters at the end of the test: it tells a fresh copy from the old element
    // 2.
    Lbl_Nom.Load(2).setTop(22);
    EXPECT_EQ(Lbl_Nom.LBound(), 0);
    EXPECT_EQ(Lbl_Nom.UBound(), 2);
    EXPECT_EQ(Lbl_Nom.Count(), 3);
    Lbl_Nom.Unload(2);
    EXPECT_EQ(Lbl_Nom.UBound(), 1);
    EXPECT_FALSE(Lbl_Nom.Exists(2));
    Lbl_Nom.Load(2); // loaded again afresh
    // The top is 2, as in the elements that remain, and not the 22 given to the unloaded element.
    EXPECT_EQ(Lbl_Nom(2).Top(), 2);
}

TEST(ControlArrays, WrongUsesAreTheFamiliarFailures)
{
    Form f;
    ControlArray<Image> Img(&f, QStringLiteral("Img"));
    EXPECT_EQ(failureNumber([&] { Img.Load(1); }), 340); // nothing to copy
    Img.Add(0);
    Img.Load(1);
    // An index that does not exist gives 340, one already taken gives 360 whether by Load or Add,
    // and unloading an element made by Add gives 362.
    const std::vector<std::pair<std::function<void()>, int32_t>> cases{
        {[&] { Img(5); }, 340},
        {[&] { Img.Load(1); }, 360},
        {[&] { Img.Add(0); }, 360},
        {[&] { Img.Unload(0); }, 362},
        {[&] { Img.Unload(7); }, 340},
    };
    for (const auto& [call, number] : cases)
        EXPECT_EQ(failureNumber(call), number);
}

TEST(ControlArrays, EventsCarryTheIndexAndAnElementCannotUnloadItself)
{
    ScopedDialogHandler dialogs;
    Form f;
    f.Show();
    ControlArray<Image> Img_Btn(&f, QStringLiteral("Img_Btn"));
    for (int i = 0; i < 3; ++i)
        Img_Btn.Add(i).Move(i * 20, 0, 20, 20);
    Img_Btn.Load(3).Move(60, 0, 20, 20);
    // The loaded element is shown explicitly so that it can take the click below.
    Img_Btn(3).setVisible(true);
    std::vector<std::pair<int, float>> ups;
    Img_Btn.onMouseUp = [&](int16_t index, int16_t, int16_t, float x, float) {
        // The event is noted before Unload is tried, because the failure leaves the handler at
        // that call.
        ups.push_back({index, x});
        if (index == 3)
            Img_Btn.Unload(3);
    };
    input::Click(&Img_Btn(1), QPoint(2, 0));
    input::Click(&Img_Btn(3), QPoint(4, 0));
    // Positions are relative to the clicked element and in twips, 15 to a pixel: 2 pixels give 30
    // and 4 give 60.
    EXPECT_EQ(ups, (std::vector<std::pair<int, float>>{{1, 30.f}, {3, 60.f}}));
    ASSERT_EQ(dialogs->boxes.size(), 1u); // unloading from its own event: a stop box, element kept
    EXPECT_TRUE(dialogs->boxes[0].prompt.contains("365"));
    EXPECT_TRUE(Img_Btn.Exists(3));
}

TEST(ControlArrays, ZOrderBringsAnElementToTheFront)
{
    Form f;
    f.Move(0, 0, 9000, 1995);
    f.Show();
    ControlArray<Image> Img_Vol(&f, QStringLiteral("Img_Vol"));
    // The seven images lie exactly on top of each other, covering x 350 to 396 and y 16 to 65. The
    // point (360, 20) is inside them all, so childAt returns whichever is in front.
    for (int i = 0; i < 7; ++i)
        Img_Vol.Add(i).Move(350, 16, 47, 50);
    Img_Vol(3).ZOrder(0);
    EXPECT_EQ(f.childAt(360, 20), &Img_Vol(3));
    Img_Vol(3).ZOrder(vbSendToBack);
    // With element 3 at the back, the last one added is in front again.
    EXPECT_EQ(f.childAt(360, 20), &Img_Vol(6));
}
