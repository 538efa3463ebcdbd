#include "app/runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace {

// A folder only this user can enter: a real folder (not a link), owned by the user, mode 0700.
bool IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
        && (st.st_mode & 07777) == 0700;
}

// The shared folder Qt itself would fall back to, made when missing; empty when it is missing
// and cannot be made, or exists but is not private (someone else's, or open to others).
std::string SharedFallback(const std::string& temp)
{
    const std::string path = temp + "/runtime-" + std::to_string(getuid());
    if (mkdir(path.c_str(), 0700) == 0)
        chmod(path.c_str(), 0700); // the umask may have taken bits away
    else if (errno != EEXIST)
        return {};
    return IsPrivateFolder(path) ? path : std::string();
}

} // namespace

RuntimeFolder::RuntimeFolder()
{
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given && IsPrivateFolder(given))
        return;
    const std::string temp = QFile::encodeName(QDir::tempPath()).toStdString();
    std::string path = SharedFallback(temp);
    if (path.empty()) {
        std::string pattern = temp + "/lunavex-runtime-XXXXXX";
        if (!mkdtemp(pattern.data()))
            return; // Qt says what it lacks
        chmod(pattern.c_str(), 0700);
        path = madeForThisRun_ = pattern;
    }
    setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder()
{
    if (!madeForThisRun_.empty())
        QDir(QFile::decodeName(madeForThisRun_.c_str())).removeRecursively();
}
