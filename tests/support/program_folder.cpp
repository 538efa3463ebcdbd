#include "support/program_folder.h"

#include <QSize>

#include "platform/forms/dispatch.h"
#include "platform/forms/screen.h"
#include "player/Frm_Player.h"
#include "support/program_state.h"

void ProgramFolder::SetUp()
{
    forms::Screen::setPixelSize(QSize(1024, 768));
}

void ProgramFolder::TearDown()
{
    test_support::resetProgramState();
}

bool ProgramFolder::startUp()
{
    // As the program does: a failure of the load is shown in a stop box.
    forms::Dispatch([] { Frm_Player.Load(); });
    return Frm_Player.ifLoaded() && Frm_Player.ifLoaded()->Demarrage_Reussi;
}
