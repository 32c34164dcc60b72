/*
 * Shows message boxes and file dialogs through Qt, or hands the requests to a substitute service
 * that a test has installed. The Show functions build or copy a request and pass it to whatever
 * Dialogs() returns at that moment, so one global pointer decides who answers. The Qt service
 * turns a request into a modal box or file dialog and maps Qt's result back to the program's own
 * answer numbers. The scripted service opens nothing: it records the request and answers from its
 * queues.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "platform/text.h"
#include "platform/widgets_qt.h"

namespace platform {
namespace {

// "desc|*.aie|desc2|*.x" -> Qt's "desc (*.aie);;desc2 (*.x)"
QString QtFileFilter(const std::string& filter) {
    // Items are read in pairs from index 1, description then pattern. A last description without a
    // pattern is dropped: "A|*.a|B" gives only "A (*.a)".
    TextList parts = text::Split(filter, "|");
    QStringList out;
    for (int i = 1; i + 1 <= parts.Count(); i += 2) {
        QString desc = QString::fromStdString(parts.At(i));
        // Qt separates the patterns of one filter with spaces, the program's filters with
        // semicolons. Because the comparison below uses the spaced form, "Pictures(*.bmp;*.jpg)"
        // does not count as already holding its patterns and becomes "Pictures(*.bmp;*.jpg) (*.bmp
        // *.jpg)".
        QString pat = QString::fromStdString(text::Replace(parts.At(i + 1), ";", " "));
        // Qt reads the patterns from the last brackets of a description; a description whose
        // brackets hold prose ("图片文件(JPG、BMP、GIF)") would match nothing, so the
        // patterns are added unless the brackets already hold exactly them.
        if (!desc.endsWith("(" + pat + ")")) desc += " (" + pat + ")";
        out << desc;
    }
    return out.join(";;");
}

// The box a request shows: title, text, icon and standard buttons.
void FillMessageBox(QMessageBox& box, const MessageRequest& req) {
    box.setWindowTitle(QString::fromStdString(req.title));
    box.setText(QString::fromStdString(req.text));
    switch (req.icon) {
        case IconInformation:
            box.setIcon(QMessageBox::Information);
            break;
        case IconQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case IconWarning:
            box.setIcon(QMessageBox::Warning);
            break;
        case IconError:
            box.setIcon(QMessageBox::Critical);
            break;
        default:
            break;
    }
    switch (req.buttons) {
        case ButtonsOkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case ButtonsYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case ButtonsYesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case ButtonsSaveDiscardCancel:
            box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            // The buttons exist only once setStandardButtons has run, so their texts must be set
            // after it; before that, button() returns null.
            box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
            box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
            // Enter saves and Esc cancels, so neither key throws work away.
            box.setDefaultButton(QMessageBox::Save);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
}

class QtDialogs : public DialogService {
  public:
    int Message(const MessageRequest& req) override {
        if (!QApplication::instance()) return req.buttons == ButtonsOk ? AnswerOk : AnswerYes;
        // Centred over the window that asked and modal to it, not loose in the screen's middle.
        QMessageBox box(AskingWindowWidget());
        FillMessageBox(box, req);
        // Save shares its answer with Yes and Discard with No, so a caller handles the save
        // question like any yes/no/cancel box.
        switch (box.exec()) {
            case QMessageBox::Cancel:
                return AnswerCancel;
            case QMessageBox::Yes:
            case QMessageBox::Save:
                return AnswerYes;
            case QMessageBox::No:
            case QMessageBox::Discard:
                return AnswerNo;
            default:
                return AnswerOk;
        }
    }

    FileDialogResult File(const FileDialogRequest& req) override {
        FileDialogResult r;
        // Without an application object no widget can be made; the untouched result already reads
        // as cancelled.
        if (!QApplication::instance()) return r;
        QFileDialog dlg(AskingWindowWidget(), QString::fromStdString(req.title),
                        QString::fromStdString(req.startFolder), QtFileFilter(req.filter));
        dlg.setAcceptMode(req.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving may name a file that does not exist yet, opening may not. Both modes select a
        // single file, which is why only the first one is read below.
        dlg.setFileMode(req.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The program asks its own replace question after the dialog; Qt's would ask twice.
        if (req.save) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!req.defaultExtension.empty()) dlg.setDefaultSuffix(QString::fromStdString(req.defaultExtension));
        if (!req.proposedName.empty()) dlg.selectFile(QString::fromStdString(req.proposedName));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return r;
        // Cleared only after the dialog was accepted with a file, so a result that is not
        // cancelled comes with a path.
        r.cancelled = false;
        r.path = dlg.selectedFiles().first().toStdString();
        return r;
    }
};

QtDialogs g_qt;
// Null means the Qt service. The pointer does not own its target, which must outlive its
// installation.
DialogService* g_service = nullptr;

}  // namespace

std::string DialogFilterText(const std::string& filter) {
    return QtFileFilter(filter).toStdString();
}

namespace detail {
void LeaveNoWindowActive() {
    if (QApplication::instance()) QApplication::setActiveWindow(nullptr);
}

std::vector<std::string> MessageBoxButtonTexts(const MessageRequest& req) {
    std::vector<std::string> texts;
    if (!QApplication::instance()) return texts;
    // Filled by the same function as the box users see, so the texts cannot drift from it. The box
    // is never executed, so nothing waits for a click.
    QMessageBox box;
    FillMessageBox(box, req);
    for (QAbstractButton* b : box.buttons()) texts.push_back(b->text().toStdString());
    return texts;
}
}  // namespace detail

DialogService& Dialogs() {
    // Looked up on each call, so a newly installed service takes effect from the next request.
    return g_service ? *g_service : static_cast<DialogService&>(g_qt);
}

void SetDialogService(DialogService* service) {
    g_service = service;
}

int ShowMessage(const std::string& title, const std::string& text, int icon, int buttons) {
    MessageRequest req;
    req.title = title;
    req.text = text;
    req.icon = icon;
    req.buttons = buttons;
    return Dialogs().Message(req);
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    // Headless runs (tests, CI) must not block on a box nobody can close.
    if (!g_service && qEnvironmentVariable("QT_QPA_PLATFORM") == "offscreen") return;
    ShowMessage(title, text, IconError, ButtonsOk);
}

FileDialogResult ShowOpenDialog(const FileDialogRequest& req) {
    // The caller's request is const, so a copy carries the direction; whatever the caller put in
    // `save` is overridden.
    FileDialogRequest r = req;
    r.save = false;
    return Dialogs().File(r);
}

FileDialogResult ShowSaveDialog(const FileDialogRequest& req) {
    FileDialogRequest r = req;
    r.save = true;
    return Dialogs().File(r);
}

int ScriptedDialogs::Message(const MessageRequest& req) {
    messages.push_back(req);
    // File requests add to this list too, so once both kinds were asked, an index into `messages`
    // no longer matches one into `owners`.
    owners.push_back(detail::AskingWindowName());
    // A queued answer wins over `answerer`. With AnswerNo queued and no `answerer`, a first yes/no
    // box gets 7 and a second gets 6.
    if (!messageAnswers.empty()) {
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    if (answerer) return answerer(req);
    return req.buttons == ButtonsOk || req.buttons == ButtonsOkCancel ? AnswerOk : AnswerYes;
}

FileDialogResult ScriptedDialogs::File(const FileDialogRequest& req) {
    fileRequests.push_back(req);
    owners.push_back(detail::AskingWindowName());
    if (!fileAnswers.empty()) {
        FileDialogResult r = fileAnswers.front();
        fileAnswers.pop_front();
        return r;
    }
    return {};
}

}  // namespace platform
