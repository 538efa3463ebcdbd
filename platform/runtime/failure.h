#pragma once
// A runtime failure: a number and a description, as the program's readers quote them in their
// error boxes ("53, File not found").
#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace runtime {

// The familiar failure numbers.
inline constexpr int32_t ErrInvalidCall = 5;     // Invalid procedure call or argument
inline constexpr int32_t ErrOverflow = 6;        // Overflow
inline constexpr int32_t ErrTypeMismatch = 13;   // Type mismatch
inline constexpr int32_t ErrBadFileNumber = 52;  // Bad file name or number
inline constexpr int32_t ErrFileNotFound = 53;   // File not found
inline constexpr int32_t ErrDeviceIO = 57;       // Device I/O error
inline constexpr int32_t ErrInputPastEnd = 62;   // Input past end of file
inline constexpr int32_t ErrPathFileAccess = 75; // Path/File access error

// The standard English description of a failure number ("Application-defined or object-defined
// error" for a number without one).
QString Describe(int32_t number);

struct Failure : std::exception {
    // A failure with the standard description of its number.
    explicit Failure(int32_t number);
    Failure(int32_t number, QString description);
    // A failure that also keeps why it happened, in the words of the system or library that
    // refused (an errno text, a GStreamer debug message and the element that sent it). The
    // boxes show only the description; a cause, when there is one, goes to the failure log.
    Failure(int32_t number, QString description, QString cause);

    int32_t Number;
    QString Description;
    QString Cause;  // empty when nothing more is known

    // "53, File not found": the number in decimal digits, ", " and the description.
    QString NumberAndDescription() const;
    const char* what() const noexcept override;

private:
    std::string what_;
};

// Throws Failure(number) with its standard description.
[[noreturn]] void Raise(int32_t number);

} // namespace runtime
