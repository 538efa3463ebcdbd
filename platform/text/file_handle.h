#pragma once
// A numbered file handle of the program: open for reading (line by line) or for writing (through
// the atomic replace), within one call of a reader or a writer; and the scoped close of a reader.
#include "platform/text/atomic_writer.h"
#include "platform/text/line_reader.h"

namespace text {

struct FileHandle {
    LineReader reader;
    AtomicWriter writer;

    // Closes the reader, and commits what the writer wrote when it is open (a failure to
    // replace the file is thrown as a runtime failure; the previous file then stays whole).
    void close()
    {
        reader.close();
        if (writer.isOpen())
            writer.commit();
    }
};

// Closes a reader when the scope ends, however it ends (a failure thrown on the way included).
class ScopedClose {
public:
    explicit ScopedClose(LineReader& reader) : reader_(reader) {}
    ~ScopedClose() { reader_.close(); }
    ScopedClose(const ScopedClose&) = delete;
    ScopedClose& operator=(const ScopedClose&) = delete;

private:
    LineReader& reader_;
};

} // namespace text
