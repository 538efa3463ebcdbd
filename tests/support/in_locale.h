#pragma once
// Runs a test once in the C locale and once in French, where the C library writes and reads
// "12,5": the program's own conversions must give the same results in both. The French run is
// skipped when the machine has no fr_FR.UTF-8 locale (localedef -i fr_FR -f UTF-8 fr_FR.UTF-8).
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

class InLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, GetParam()))
            GTEST_SKIP() << "locale " << GetParam() << " is not available";
        const bool french = std::string(GetParam()).starts_with("fr");
        ASSERT_STREQ(std::localeconv()->decimal_point, french ? "," : ".");
        QLocale::setDefault(french ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string saved_;
};

inline std::string localeName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param).starts_with("fr") ? "French" : "C";
}

#define LVX_IN_C_AND_FRENCH(Suite) \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::Values("C", "fr_FR.UTF-8"), localeName)
