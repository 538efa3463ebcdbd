// Temporary bodies for procedures that other parts of the program already call and whose own
// code comes later. Each keeps the program running and does nothing else; whoever writes the
// real procedure deletes its body here.

#include "dialogs/CdlgEx.h"


#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"

