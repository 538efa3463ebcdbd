#pragma once
// The program folder of the tests that start the program: a ScratchProgram holding the shipped
// Lang.ini, lunav.ini and skin, on a 1024 x 768 pixel screen. The program's state is put back
// as before its start-up at the end of each test, before the fixture's own members go.
#include <gtest/gtest.h>

#include "support/scratch_program.h"

class ProgramFolder : public ::testing::Test, public ScratchProgram {
protected:
    ProgramFolder() : ScratchProgram(ShippedFiles) {}

    void SetUp() override;
    void TearDown() override;

    // Loads the control window, which runs the start-up; returns whether it succeeded.
    bool startUp();
};
