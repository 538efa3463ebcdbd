/*
 * Stands in for the user: each request is stored first, then answered from the queue for its kind,
 * so a test fills the queues beforehand and reads the records afterwards. The four dialogs that
 * return an optional share one template, while boxes and pop-up menus have their own rules. A
 * scope object swaps the handler in and out.
 */
#include "support/recording_dialogs.h"

#include <QAction>
#include <QMenu>

namespace forms {
namespace {

// Records the request and takes the next answer, none when the queue is empty.
template <class Request, class T>
std::optional<T> record(std::vector<Request>& shown, const Request& request, std::deque<std::optional<T>>& answers)
{
    shown.push_back(request);
    std::optional<T> a;
    if (!answers.empty()) {
        // The swap leaves an empty optional at the front, which is then popped. An empty answer
        // queued on purpose cancels just this dialog and leaves later answers for later ones.
        a.swap(answers.front());
        answers.pop_front();
    }
    return a;
}

} // namespace

int16_t RecordingDialogHandler::msgBox(const MessageBoxRequest& request)
{
    boxes.push_back(ShownBox{request.prompt, request.title, request.buttons, request.icon});
    if (boxAnswers.empty())
        return ButtonsOf(request.buttons).front();
    const int16_t answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

void RecordingDialogHandler::beep()
{
    ++beeps;
}

std::optional<FileDialogResult> RecordingDialogHandler::fileDialog(const FileDialogRequest& request)
{
    return record(fileDialogs, request, fileAnswers);
}

std::optional<QColor> RecordingDialogHandler::colorDialog(const ColorDialogRequest& request)
{
    return record(colorDialogs, request, colorAnswers);
}

std::optional<FontDialogResult> RecordingDialogHandler::fontDialog(const FontDialogRequest& request)
{
    return record(fontDialogs, request, fontAnswers);
}

std::optional<QString> RecordingDialogHandler::folderDialog(const FolderDialogRequest& request)
{
    return record(folderDialogs, request, folderAnswers);
}

QAction* RecordingDialogHandler::popupMenu(QMenu& menu, const QPoint&)
{
    // The items are recorded before an answer is looked for, so a dismissed menu is recorded too.
    popups.push_back(PopupItemsOf(menu));
    if (popupAnswers.empty())
        return nullptr;
    const QString caption = popupAnswers.front();
    popupAnswers.pop_front();
    if (caption.isEmpty())
        return nullptr;
    // Only an entry the user could pick matches, and entries of submenus are not searched. A
    // doubled ampersand is compared as one, so "Cut && Paste" is chosen by "Cut & Paste", but a
    // single one stays: "&Open" must be queued as "&Open".
    for (QAction* action : menu.actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()
            && QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) == caption)
            return action;
    return nullptr;
}

ScopedDialogHandler::ScopedDialogHandler()
{
    auto handler = std::make_unique<RecordingDialogHandler>();
    // The raw pointer is taken before the move, which empties the unique_ptr.
    handler_ = handler.get();
    previous_ = setDialogHandler(std::move(handler));
}

// Each scope puts back what it found, so nested scopes must end in reverse order.
ScopedDialogHandler::~ScopedDialogHandler()
{
    setDialogHandler(std::move(previous_));
}

} // namespace forms
