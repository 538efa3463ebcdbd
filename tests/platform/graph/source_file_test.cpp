// The file a graph reads is opened once, as a plain file, and read through that descriptor: what
// is put at its path afterwards never holds the caller. A refused file keeps why it was refused.
#include <gst/gst.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

#include "support/graph_test_support.h"
#include "support/path_swapper.h"

using namespace graph;
using graph_test::media;

namespace {

// A copy of a test medium with `length` bytes from `at` overwritten, so that its type is still
// found but its splitter refuses it.
QString damaged(const QTemporaryDir& dir, const char* name, int at, int length)
{
    QFile in(media(QString::fromLatin1(name)));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // Replacing `length` bytes with as many keeps the file's size and every later offset. With 24
    // and 176, bytes 24 to 199 become 'U' while the leading RIFF and AVI marks stay. With 12 and
    // 24 on a wave file, the RIFF/WAVE header stays and the bytes after it, where the format chunk
    // begins, are lost.
    bytes.replace(at, length, QByteArray(length, 'U'));
    const QString path = dir.filePath(QStringLiteral("damaged_") + QString::fromLatin1(name));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

// The failure RenderFile of `path` throws.
Error renderFailure(const QString& path)
{
    try {
        // The graph is a temporary, so it is already released when the handler below copies the
        // error out.
        IMediaControl(AnalysisGraph()).RenderFile(path);
    } catch (const Error& failure) {
        return failure;
    }
    ADD_FAILURE() << path.toStdString() << " was rendered";
    // Reached only if nothing was thrown. The failure is already recorded, and this value just
    // lets the caller go on to its own checks.
    return Error(0);
}

// The descriptors the process holds open.
int openDescriptors()
{
    int n = 0;
    // The iterator's own descriptor on the directory is counted too. It adds the same to each
    // call, so two counts can be compared, but a single one is not exact.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

QString systemWords(int error) { return QString::fromUtf8(g_strerror(error)); }

// One way for a file to be refused. `make` runs inside the test, in that test's own directory, and
// returns the path to render. `cause` is a predicate because GStreamer's messages are matched by
// their parts, the system's words in full.
struct Refused {
    const char* what;
    std::function<QString(const QTemporaryDir&)> make;
    int32_t number;
    QString description;  // %1: the path
    std::function<bool(const QString&)> cause;
};

void PrintTo(const Refused& r, std::ostream* out) { *out << r.what; }

class RefusedFile : public ::testing::TestWithParam<Refused> {};

} // namespace

TEST(SourceFile, APathSwappedBetweenASoundAndAPipeNeverHoldsTheCaller)
{
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("sound.wav")), path = dir.filePath(QStringLiteral("swapped.wav"));
    ASSERT_TRUE(QFile::copy(media(QStringLiteral("tone.wav")), sound));
    int rendered = 0, refused = 0;
    std::mutex mutex;
    {
        // Declared before the futures, so it outlives them even if the block is left early: a
        // future from std::async waits for its thread when destroyed.
        test_support::PathSwapper swapper(sound, path);
        std::vector<std::future<void>> threads;
        // Eight threads of 25 renders make 200 tries. Which of the two outcomes a try has depends
        // on what stood at the path at that moment, so each is accepted here and both must have
        // occurred by the end.
        for (int t = 0; t < 8; ++t)
            threads.push_back(std::async(std::launch::async, [&] {
                for (int i = 0; i < 25; ++i) {
                    const IMediaControl control = AnalysisGraph();
                    const int32_t failure = graph_test::failureNumber([&] { control.RenderFile(path); });
                    // Taken after RenderFile, so that the renders overlap and only the checks and
                    // counters are serialised. The lock is declared after `control` and so is
                    // released before the graph is.
                    std::lock_guard lock(mutex);
                    if (failure) {
                        EXPECT_EQ(failure, ErrCannotRender) << "a pipe is a file that cannot be read";
                        ++refused;
                    } else {
                        EXPECT_NEAR(IMediaPosition(control).Duration(), 2.0, 0.01) << "the whole sound is read";
                        ++rendered;
                    }
                }
            }));
        for (auto& t : threads)
            t.get();
        // Shows that the path really changed under the renders; without swaps the test would prove
        // nothing.
        EXPECT_GT(swapper.swaps(), 100);
    }
    EXPECT_GT(rendered, 0);
    EXPECT_GT(refused, 0);
}

TEST(SourceFile, ReleasingTheGraphClosesItsFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.wav"));
    // Nobody opens the writing end, so a plain blocking open for reading would wait here forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QStringList files{media(QStringLiteral("tone.wav")),     media(QStringLiteral("two_audio.avi")),
                            media(QStringLiteral("id3v2.mp3")),    media(QStringLiteral("vbr_no_index.mp3")),
                            media(QStringLiteral("not_media.avi")), media(QStringLiteral("truncated.avi")),
                            damaged(dir, "two_audio.avi", 24, 176), pipe};
    // Renders each file with both kinds of graph. Failures are caught and ignored, since refused
    // files must give back their descriptors as well. Each graph is a temporary that ends with its
    // statement, before the next count.
    auto renderAll = [&] {
        for (const QString& path : files) {
            graph_test::failureNumber([&] { IMediaControl(FilgraphManager()).RenderFile(path); });
            graph_test::failureNumber([&] { IMediaControl(AnalysisGraph()).RenderFile(path); });
        }
    };
    renderAll();  // what GStreamer opens once for good
    const int before = openDescriptors();
    // Eight files in two graphs are 16 renders, so one descriptor kept by each would raise the
    // count by 16.
    renderAll();
    EXPECT_EQ(openDescriptors(), before);
}

TEST_P(RefusedFile, KeepsItsDescriptionAndGivesItsCause)
{
    QTemporaryDir dir;
    const Refused& r = GetParam();
    const QString path = r.make(dir);
    const Error failure = renderFailure(path);
    EXPECT_EQ(failure.Number, r.number);
    EXPECT_EQ(failure.Description, r.description.arg(path));
    EXPECT_TRUE(r.cause(failure.Cause)) << failure.Cause.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        Refused{"a damaged AVI header",
                [](const QTemporaryDir& d) { return damaged(d, "two_audio.avi", 24, 176); }, ErrCannotRender,
                QStringLiteral("%1 cannot be played: Could not demultiplex stream."),
                [](const QString& c) { return c.startsWith(QLatin1String("avidemux")) && c.contains(QLatin1String("Invalid AVI header")); }},
        Refused{"a damaged wave format",
                [](const QTemporaryDir& d) { return damaged(d, "tone.wav", 12, 24); }, ErrCannotRender,
                QStringLiteral("%1 cannot be played: The stream is of a different type than handled by this element."),
                [](const QString& c) { return c.startsWith(QLatin1String("wavparse")) && c.contains(QLatin1String("No valid input found")); }},
        Refused{"nothing",
                [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("missing.wav")); }, ErrFileNotFound,
                QStringLiteral("File not found: %1"), [](const QString& c) { return c == systemWords(ENOENT); }},
        Refused{"a link to itself",
                [](const QTemporaryDir& d) {
                    // The target is relative and resolved in the link's own directory, so
                    // following it leads back to the link and ends in ELOOP.
                    const QString p = d.filePath(QStringLiteral("loop.wav"));
                    EXPECT_EQ(::symlink("loop.wav", QFile::encodeName(p).constData()), 0);
                    return p;
                },
                ErrFileNotFound, QStringLiteral("File not found: %1"), [](const QString& c) { return c == systemWords(ELOOP); }},
        Refused{"a pipe",
                [](const QTemporaryDir& d) {
                    // Unlike the missing file and the looping link, the pipe is found, hence the
                    // different number.
                    const QString p = d.filePath(QStringLiteral("pipe.wav"));
                    EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
                    return p;
                },
                ErrCannotRender, QStringLiteral("%1 is not a file that can be read."),
                [](const QString& c) { return c == QLatin1String("a pipe, not a plain file"); }}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names: "a pipe" becomes
        // "a_pipe".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

namespace {

// The failure log's messages while it lives, the category's rules as given.
class FailureLogWatch {
public:
    explicit FailureLogWatch(const QString& rules)
    {
        // `watching_` is set before the handler is installed, because the handler uses it at once;
        // the destructor undoes the two in reverse. There is one such pointer, so two watches must
        // not overlap.
        QLoggingCategory::setFilterRules(rules);
        watching_ = this;
        previous_ = qInstallMessageHandler(&FailureLogWatch::onMessage);
    }
    ~FailureLogWatch()
    {
        qInstallMessageHandler(previous_);
        watching_ = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList messages() const
    {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Messages of other categories go on to the handler that was there before, so they still
        // appear in the test's output.
        if (context.category && QLatin1String(context.category) == QLatin1String("lunavex.failure")) {
            std::lock_guard lock(watching_->mutex_);
            watching_->messages_ << text;
        } else if (watching_->previous_) {
            watching_->previous_(type, context, text);
        }
    }

    // Qt's handler is a plain function without a user argument, so it finds the watch through this
    // pointer.
    static inline FailureLogWatch* watching_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    // Messages may be logged from any thread while the test reads the list.
    mutable std::mutex mutex_;
    QStringList messages_;
};

} // namespace

TEST(FailureLog, PrintsTheCauseOnlyWhenItsRuleIsOn)
{
    QTemporaryDir dir;
    const QString path = damaged(dir, "two_audio.avi", 24, 176);
    QString cause;
    {
        // The block ends this watch before the second one is made.
        const FailureLogWatch watch(QStringLiteral("lunavex.failure.info=true"));
        cause = renderFailure(path).Cause;
        ASSERT_EQ(watch.messages().size(), 1) << watch.messages().join(u'\n').toStdString();
        EXPECT_TRUE(watch.messages().front().contains(cause));
        EXPECT_TRUE(watch.messages().front().contains(path + QStringLiteral(" cannot be played")));
    }
    // Every string contains the empty one, so the check of the message against the cause means
    // something only if this holds.
    ASSERT_FALSE(cause.isEmpty());
    // Braces, because with parentheses this would declare a function.
    const FailureLogWatch watch{QString()};
    EXPECT_TRUE(renderFailure(path).Cause.startsWith(QLatin1String("avidemux"))) << "the cause is kept all the same";
    EXPECT_TRUE(watch.messages().isEmpty()) << "the log is off unless asked for";
}
