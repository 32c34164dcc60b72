#pragma once
// Message boxes and the open and save file dialogs, through one interface so that tests
// answer them with a scripted double instead of a person.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum MessageIcon { IconNone = 0, IconInformation = 1, IconQuestion = 2, IconWarning = 3, IconError = 4 };
// ButtonsSaveDiscardCancel is the question before work is thrown away: 保存 answers AnswerYes,
// 不保存 AnswerNo, 取消 (and Esc, and the box's close button) AnswerCancel.
enum MessageButtons {
    ButtonsOk = 0,
    ButtonsOkCancel = 1,
    ButtonsYesNo = 2,
    ButtonsYesNoCancel = 3,
    ButtonsSaveDiscardCancel = 4
};
enum MessageAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct MessageRequest {
    int icon = IconInformation;
    std::string title;
    std::string text;
    int buttons = ButtonsOk;
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;            // "电路实验文件(*.aie)|*.aie" style: description|pattern pairs
    std::string defaultExtension;  // without the dot
    std::string startFolder;
    std::string proposedName;
};

// The chosen path, or cancelled.
struct FileDialogResult {
    bool cancelled = true;
    std::string path;
};

// The seam: the Qt implementation by default; tests install a ScriptedDialogs.
class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual int Message(const MessageRequest& req) = 0;
    virtual FileDialogResult File(const FileDialogRequest& req) = 0;
};

// The service in use (never null).
DialogService& Dialogs();
// Installs a service (nullptr restores the Qt one). The caller keeps ownership.
void SetDialogService(DialogService* service);

// The filter as the file dialog reads it: "描述 (*.x);;…".
std::string DialogFilterText(const std::string& filter);

// Convenience forms.
int ShowMessage(const std::string& title, const std::string& text, int icon = IconInformation,
                int buttons = ButtonsOk);
void ShowErrorBox(const std::string& title, const std::string& text);
FileDialogResult ShowOpenDialog(const FileDialogRequest& req);
FileDialogResult ShowSaveDialog(const FileDialogRequest& req);

// A test double: records every request, answers messages and file dialogs from queues
// (a message with nothing queued goes to `answerer` when it is set, else answers OK, or Yes for
// boxes that ask; a file dialog with nothing queued is cancelled).
class ScriptedDialogs : public DialogService {
  public:
    int Message(const MessageRequest& req) override;
    FileDialogResult File(const FileDialogRequest& req) override;

    std::deque<int> messageAnswers;
    // Answers while the message is up, so a test may also look at what the user sees beside it.
    std::function<int(const MessageRequest&)> answerer;
    std::deque<FileDialogResult> fileAnswers;
    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> fileRequests;
    // The name of the window each message box and file dialog opened over, in the order asked.
    std::vector<std::string> owners;
};

namespace detail {
// The name of the program's window a message box or file dialog would open over ("" for none).
std::string AskingWindowName();
// No window of the program is active, as the window system leaves it the moment a message box
// closes.
void LeaveNoWindowActive();
// The texts of the buttons the message box of a request shows (without showing it).
std::vector<std::string> MessageBoxButtonTexts(const MessageRequest& req);
}  // namespace detail

// Installs a ScriptedDialogs for the lifetime of the object.
class ScopedScriptedDialogs {
  public:
    ScopedScriptedDialogs() { SetDialogService(&dialogs); }
    ~ScopedScriptedDialogs() { SetDialogService(nullptr); }
    ScriptedDialogs dialogs;
};

}  // namespace platform
