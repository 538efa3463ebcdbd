/*
 * Checks that Raise throws a Failure, catchable as std::exception, whose number, description and
 * quoted text agree. A Failure can also carry its own description in place of the standard one.
 */
#include "platform/runtime/failure.h"

#include "support/failure_number.h"

#include <gtest/gtest.h>

using namespace runtime;

TEST(Failure, CarriesTheFamiliarNumbersAndDescriptions)
{
    const struct {
        int32_t number;
        const char* quoted;
    } cases[] = {
        {ErrOverflow, "6, Overflow"},
        {ErrTypeMismatch, "13, Type mismatch"},
        {ErrFileNotFound, "53, File not found"},
        {ErrInputPastEnd, "62, Input past end of file"},
        {ErrPathFileAccess, "75, Path/File access error"},
    };
    for (const auto& c : cases) {
        try {
            Raise(c.number);
            ADD_FAILURE() << "Raise returned for " << c.number;
        } catch (const std::exception& e) {
            // The cast to a reference throws if Raise threw another type, which fails the test.
            const auto& failure = dynamic_cast<const Failure&>(e);
            EXPECT_EQ(failure.Number, c.number);
            EXPECT_EQ(failure.NumberAndDescription(), QString::fromLatin1(c.quoted));
            EXPECT_STREQ(e.what(), c.quoted);
        }
    }
}

TEST(Failure, KeepsAnOwnDescription)
{
    const Failure failure(ErrPathFileAccess, QStringLiteral("Accès refusé"));
    EXPECT_EQ(failure.Description, QStringLiteral("Accès refusé"));
    // The comparison is by bytes, so what() must encode the accents as this literal does.
    EXPECT_STREQ(failure.what(), "75, Accès refusé");
    // Without a failure the helper gives 0, which the other tests rely on.
    EXPECT_EQ(failureNumber([] {}), 0);
}
