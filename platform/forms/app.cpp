/*
 * Answers questions about the program from QCoreApplication, unless a folder or argument list was
 * set here, which then wins for the rest of the run.
 */
#include "platform/forms/app.h"

#include <optional>

#include <QCoreApplication>

namespace forms::App {
namespace {

struct State {
    // An optional tells "not set" from "set to an empty value", which is used as it is.
    std::optional<QString> path;
    std::optional<QStringList> arguments;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

QString Path()
{
    if (state().path)
        return *state().path;
    return QCoreApplication::applicationDirPath();
}

void setPath(const QString& folder)
{
    QString f = folder;
    // The size test keeps the root as "/"; "/a//" becomes "/a".
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    state().path = f;
}

QString Title() { return QCoreApplication::applicationName(); }

QStringList Arguments()
{
    if (state().arguments)
        return *state().arguments;
    return QCoreApplication::arguments().mid(1);
}

QString Command() { return Arguments().join(u' '); }

void setArguments(const QStringList& arguments) { state().arguments = arguments; }

} // namespace forms::App
