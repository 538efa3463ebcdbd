#pragma once
// A numbered file handle of the program: open for reading (line by line) or for writing (through
// the atomic replace), within one call of a reader or a writer.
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

} // namespace text
