// Window regions, topmost windows, device contexts, text outlines and the window drag.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/forms.h"
#include "platform/gdi/gdi.h"
#include "support/simulated_input.h"

using namespace gdi;

namespace {

class Frm_Band : public forms::Form {
public:
    Frm_Band()
    {
        Move(0, 0, 9000, 1605); // 600 x 107 pixels
        setFont(forms::StdFont{QStringLiteral("Arial"), 36, true});
    }
};

// Text outline of two lines as the subtitle band builds it: path, region, box, AND.
HRGN textRegion(HDC dc, const QString& line1, int x1, const QString& line2, int x2)
{
    BeginPath(dc);
    TextOutA(dc, x1, 0, line1, static_cast<int32_t>(line1.size()));
    TextOutA(dc, x2, 40, line2, static_cast<int32_t>(line2.size()));
    EndPath(dc);
    const HRGN rgn = PathToRegion(dc);
    RECT r;
    GetRgnBox(rgn, &r);
    const HRGN box = CreateRectRgnIndirect(r);
    CombineRgn(box, box, rgn, RGN_AND);
    DeleteObject(rgn);
    return box;
}

} // namespace

TEST(WindowCalls, SetWindowRgnMasksTheWindowAndTakesTheRegion)
{
    forms::Form f;
    f.Move(0, 0, 5400, 2400);
    // The rounding of the control window: its size in pixels, corners of 62.
    const HRGN r = CreateRoundRectRgn(0, 0, static_cast<int32_t>(f.Width() / 15), static_cast<int32_t>(f.Height() / 15), 62, 62);
    EXPECT_EQ(SetWindowRgn(f.hWnd(), r, 1), 1);
    EXPECT_EQ(f.mask().boundingRect(), QRect(0, 0, 360, 160));
    EXPECT_FALSE(f.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(f.mask().contains(QPoint(180, 80)));
    EXPECT_EQ(DeleteObject(r), 0); // the window owns it now
    // An empty region shows nothing of the window; region 0 removes the cut.
    SetWindowRgn(f.hWnd(), CreateRectRgn(0, 0, 0, 0), 1);
    EXPECT_FALSE(f.mask().isEmpty());
    EXPECT_FALSE(f.mask().intersects(f.rect()));
    SetWindowRgn(f.hWnd(), 0, 1);
    EXPECT_TRUE(f.mask().isEmpty());
    EXPECT_EQ(SetWindowRgn(0x5555, CreateRectRgn(0, 0, 1, 1), 1), 0);
}

TEST(WindowCalls, TopmostKeepsTheWindowOnTopWithoutActivatingIt)
{
    Frm_Band band;
    band.setTakesFocus(false);
    band.Show();
    EXPECT_EQ(SetWindowPos(band.hWnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE), 1);
    QApplication::processEvents();
    EXPECT_TRUE(band.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(band.isVisible());
    EXPECT_EQ(band.size(), QSize(600, 107)); // neither moved nor sized
    // Never activated (the offscreen platform activates whatever it shows, so the flags are checked).
    EXPECT_TRUE(band.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(band.testAttribute(Qt::WA_ShowWithoutActivating));
    SetWindowPos(band.hWnd(), HWND_NOTOPMOST, 10, 20, 100, 50, 0);
    EXPECT_FALSE(band.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(band.geometry(), QRect(10, 20, 100, 50));
}

TEST(WindowCalls, DeviceContextOfAFormUsesItsFontAtNinetySixDpi)
{
    Frm_Band band;
    const HDC dc = GetDC(band.hWnd());
    ASSERT_NE(dc, 0);
    EXPECT_EQ(GetDC(band.hWnd()), dc);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(TextFace(dc), "Arial");
    char buffer[80];
    EXPECT_EQ(GetTextFaceA(dc, 79, buffer), 5);
    EXPECT_STREQ(buffer, "Arial");
    EXPECT_EQ(GetTextFaceA(dc, 4, buffer), 3); // cut to the count, with its NUL
    EXPECT_STREQ(buffer, "Ari");
    EXPECT_EQ(GetDC(0x4444), 0);
}

TEST(WindowCalls, TextOutlineRegionHoldsOnlyTheLetters)
{
    Frm_Band band;
    const HDC dc = GetDC(band.hWnd());
    const HRGN o = textRegion(dc, QStringLiteral("O"), 100, QString(), 0);
    RECT box;
    ASSERT_EQ(GetRgnBox(o, &box), COMPLEXREGION);
    // A 48-pixel bold O: its box starts near x = 100 and inside the first line's cell.
    EXPECT_GE(box.Left, 100);
    EXPECT_LT(box.Left, 106);
    EXPECT_GT(box.Top, 0);
    EXPECT_LT(box.Bottom, 60);
    const int cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
    EXPECT_FALSE(PtInRegion(o, cx, cy));        // the hole of the O
    EXPECT_TRUE(PtInRegion(o, box.Left + 2, cy)); // its ring
    EXPECT_FALSE(PtInRegion(o, box.Left + 1, box.Top + 1)); // the box's corner is not a letter
    DeleteObject(o);
    // Line 2 is drawn 40 pixels below line 1; an empty line adds nothing.
    const HRGN one = textRegion(dc, QStringLiteral("I"), 0, QString(), 0);
    const HRGN two = textRegion(dc, QString(), 0, QStringLiteral("I"), 0);
    RECT b1, b2;
    GetRgnBox(one, &b1);
    GetRgnBox(two, &b2);
    EXPECT_EQ(b2.Top - b1.Top, 40);
    EXPECT_EQ(b2.Left, b1.Left);
    // Only `count` characters are outlined.
    BeginPath(dc);
    TextOutA(dc, 0, 0, QStringLiteral("IIII"), 1);
    EndPath(dc);
    const HRGN cut = PathToRegion(dc);
    EXPECT_EQ(RegionOf(cut), RegionOf(one));
    // Nothing but empty lines: an empty region, which the band shows as nothing.
    const HRGN none = textRegion(dc, QString(), 0, QString(), 0);
    EXPECT_TRUE(RegionOf(none).isEmpty());
    EXPECT_EQ(PathToRegion(dc), 0); // the path was used up
    for (HRGN h : {one, two, cut, none})
        DeleteObject(h);
}

TEST(WindowCalls, TextOutlinesStopAtTheWindowsEdges)
{
    // A subtitle line of 32766 letters, centred as the band centres it: thousands of screens
    // wide, it starts far to the left of the window.
    Frm_Band band;
    const HDC dc = GetDC(band.hWnd());
    const HRGN wide = textRegion(dc, QString(32766, u'W'), -600000, QStringLiteral("I"), 10);
    RECT box;
    ASSERT_EQ(GetRgnBox(wide, &box), COMPLEXREGION);
    EXPECT_GE(box.Left, 0);
    EXPECT_LT(box.Left, 50);
    EXPECT_GT(box.Right, 550);
    EXPECT_LE(box.Right, 600);
    EXPECT_GE(box.Top, 0);
    EXPECT_LE(box.Bottom, 107);
    // The letters inside the window are all there: line 2's I is its own.
    const HRGN line2 = textRegion(dc, QString(), 0, QStringLiteral("I"), 10);
    EXPECT_EQ(RegionOf(wide).intersected(RegionOf(line2)), RegionOf(line2));
    DeleteObject(wide);
    DeleteObject(line2);
}

TEST(WindowCalls, FontsCreatedFromALogicalFont)
{
    Frm_Band band;
    const HDC dc = GetDC(band.hWnd());
    LOGFONT lf;
    lf.lfHeight = 16; // a cell of 16 pixels: 12 points at 96 dpi
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    SetFaceName(lf, QStringLiteral("Arial"));
    const HFONT font = CreateFontIndirectA(lf);
    ASSERT_NE(font, 0);
    const QFont q = FontOf(font);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    const QFontMetricsF m(q);
    EXPECT_NEAR(m.ascent() + m.descent(), 16, 1);
    EXPECT_EQ(SelectObject(dc, font), 0); // the window's own font was in use
    char buffer[80];
    EXPECT_EQ(GetTextFaceA(dc, 79, buffer), 5);
    EXPECT_STREQ(buffer, "Arial");
    EXPECT_EQ(SelectObject(dc, 0), font);
    EXPECT_EQ(DeleteObject(font), 1);
    // A face name longer than the field is cut on a character boundary.
    SetFaceName(lf, QString(40, u'é'));
    EXPECT_EQ(FaceName(lf), QString(15, u'é'));
}

TEST(WindowCalls, CaptionMessageDragsTheWindowFromAControlPress)
{
    forms::Form f;
    f.Move(1500, 1500, 5250, 4200);
    f.Show();
    forms::Image bar(&f, QStringLiteral("Img_Haut_Centre"));
    bar.Move(15, 0, 320, 20);
    int clicks = 0;
    bar.onClick = [&] { ++clicks; };
    bar.onMouseDown = [&](int16_t, int16_t, float, float) {
        ReleaseCapture();
        SendMessageA(f.hWnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    };
    const QPoint start = f.pos();
    forms::input::Click(&bar, QPoint(50, 10)); // a click is still a click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.pos(), start);
    forms::input::Press(&bar, QPoint(50, 10), Qt::RightButton); // any button drags
    forms::input::Move(&bar, QPoint(80, 25), Qt::RightButton);
    forms::input::Release(&bar, QPoint(50, 10), Qt::RightButton);
    EXPECT_EQ(f.pos(), start + QPoint(30, 15));
}
