#pragma once
// The session's runtime folder (XDG_RUNTIME_DIR), where Qt and the sound server keep their
// sockets. A desktop session gives one; a bare X server, a remote shell or a container often
// does not, and Qt then complains at every start. Without a usable one the program gives itself
// a private folder before the application object is made.
#include <string>

class RuntimeFolder {
public:
    // Sets XDG_RUNTIME_DIR when it is unset or names a folder that is not the user's own with
    // mode 0700.
    RuntimeFolder();
    // Removes the folder when it was made afresh for this run only.
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string madeForThisRun_;
};
