// The private runtime folder the program gives itself when the session has no usable one.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/runtime_folder.h"

namespace {

// Keeps an environment variable as it was before the test.
class SavedVariable {
public:
    // Holds the pointer, not a copy of the name, so the name must outlive the object; both uses
    // here pass string literals.
    explicit SavedVariable(const char* name) : name_(name)
    {
        // The text is copied because setenv and unsetenv can invalidate what getenv returned. An
        // unset variable leaves value_ without a value, while one set to an empty text is stored,
        // so the destructor can tell which of the two to bring back.
        if (const char* v = std::getenv(name))
            value_ = v;
    }
    ~SavedVariable()
    {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

std::string Runtime()
{
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    return v ? v : "";
}

// lstat reads the entry itself, so a link is not judged by its target. The mask drops the file
// type bits, and a path that does not exist gives 0.
unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

void MakeFolder(const std::string& path, mode_t mode)
{
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
    // The umask cuts the mode given to mkdir: under 077 a request for 0755 would give 0700. chmod
    // sets the exact mode the case depends on.
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// Where the program's folder ends up.
enum class Outcome { Kept, Shared, Fresh };

struct Case {
    const char* name;
    // Prepares the temporary folder `tmp` and returns the XDG_RUNTIME_DIR to start with
    // (nothing: unset).
    std::function<std::optional<std::string>(const std::string& tmp)> prepare;
    Outcome outcome;
    bool needsRoot = false; // gives a folder to another user
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The members are built in this order and destroyed in reverse: the temporary folder is made
// before the test changes TMPDIR, and both variables are restored after it is removed.
class RuntimeFolderCase : public ::testing::TestWithParam<Case> {
protected:
    SavedVariable savedRuntime_{"XDG_RUNTIME_DIR"};
    SavedVariable savedTemp_{"TMPDIR"};
    QTemporaryDir tmp_;
};

const std::string Shared(const std::string& tmp)
{
    return tmp + "/runtime-" + std::to_string(getuid());
}

const Case Cases[] = {
    {"UnsetTakesTheSharedFolderMadePrivate", [](const std::string&) { return std::nullopt; }, Outcome::Shared},
    {"EmptyTakesTheSharedFolder", [](const std::string&) { return std::string(); }, Outcome::Shared},
    {"APrivateFolderOfTheSessionIsKept",
     [](const std::string& tmp) {
         MakeFolder(tmp + "/session", 0700);
         return tmp + "/session";
     },
     Outcome::Kept},
    {"AMissingFolderIsReplaced", [](const std::string& tmp) { return tmp + "/gone"; }, Outcome::Shared},
    {"AFolderOthersCanEnterIsReplacedAndLeftAsItIs",
     [](const std::string& tmp) {
         MakeFolder(tmp + "/open", 0755);
         return tmp + "/open";
     },
     Outcome::Shared},
    {"ALinkToAPrivateFolderIsReplaced",
     [](const std::string& tmp) {
         MakeFolder(tmp + "/real", 0700);
         symlink((tmp + "/real").c_str(), (tmp + "/link").c_str());
         return tmp + "/link";
     },
     Outcome::Shared},
    {"ASharedFolderOthersCanEnterIsNotUsed",
     [](const std::string& tmp) {
         MakeFolder(Shared(tmp), 0755);
         return std::nullopt;
     },
     Outcome::Fresh},
    {"ASharedNameTakenByAFileIsNotUsed",
     [](const std::string& tmp) {
         QFile file(QString::fromStdString(Shared(tmp)));
         file.open(QIODevice::WriteOnly);
         return std::nullopt;
     },
     Outcome::Fresh},
    {"ASharedFolderOfAnotherUserIsNotUsed",
     [](const std::string& tmp) {
         MakeFolder(Shared(tmp), 0700);
         // The mode stays 0700, so the owner is what the refusal turns on. Giving a folder away
         // needs the superuser, hence needsRoot.
         EXPECT_EQ(chown(Shared(tmp).c_str(), 65534, 65534), 0);
         return std::nullopt;
     },
     Outcome::Fresh, true},
};

TEST_P(RuntimeFolderCase, Holds)
{
    ASSERT_TRUE(tmp_.isValid());
    // This comes before prepare, whose chown would fail for an ordinary user.
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    const std::string tmp = tmp_.path().toStdString();
    setenv("TMPDIR", tmp.c_str(), 1);
    const auto start = GetParam().prepare(tmp);
    if (start)
        setenv("XDG_RUNTIME_DIR", start->c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    // Both modes are read after prepare and before RuntimeFolder exists, so that the later
    // comparisons show what the program itself changed.
    const unsigned sharedModeBefore = ModeOf(Shared(tmp));
    const unsigned startModeBefore = start ? ModeOf(*start) : 0;

    std::string chosen;
    {
        // The inner block ends this object's life before the last check of the test; chosen is
        // declared outside so that the path outlasts it.
        RuntimeFolder folder;
        chosen = Runtime();
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(ModeOf(chosen), 0700u) << chosen;
        struct stat st {};
        ASSERT_EQ(lstat(chosen.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, getuid());
        switch (GetParam().outcome) {
        case Outcome::Kept:
            EXPECT_EQ(chosen, *start);
            break;
        case Outcome::Shared:
            EXPECT_EQ(chosen, Shared(tmp));
            break;
        case Outcome::Fresh:
            // With start position 0, rfind can match at the beginning alone, so this tests the
            // prefix and leaves the rest of the name open.
            EXPECT_EQ(chosen.rfind(tmp + "/lunavex-runtime-", 0), 0u) << chosen;
            // The folder that was refused is not changed.
            EXPECT_EQ(ModeOf(Shared(tmp)), sharedModeBefore);
            break;
        }
        // A refused session folder is left as it was.
        if (start) {
            // For the missing folder the mode before is 0, so this also fails if a folder with
            // access rights appeared there.
            EXPECT_EQ(ModeOf(*start), startModeBefore);
        }
    }
    // Only a folder made for this run goes at the end.
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(chosen)), GetParam().outcome != Outcome::Fresh);
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolder, RuntimeFolderCase, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
