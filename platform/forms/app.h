#pragma once
// The program: its folder (the executable's folder), its title, and its command line.
#include <QString>
#include <QStringList>

namespace forms::App {

// The program's folder, without a trailing "/". The executable's folder unless set (tests).
QString Path();
void setPath(const QString& folder);
// The application's name, which the program sets: the title of boxes given no title.
QString Title();
// The arguments after the program's name.
QStringList Arguments();
// The arguments joined by single blanks: the program's command line.
QString Command();
void setArguments(const QStringList& arguments); // tests; the default is the process's

} // namespace forms::App
