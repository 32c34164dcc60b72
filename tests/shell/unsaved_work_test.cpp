// A changed lab is never thrown away without a question: new, open, exit and the window's close
// button ask first, and only about a lab changed since it was started, opened or saved.
#include "editing/unsaved_work.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/files.h"
#include "model/lab_state.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

void AddComponent(const std::string& kind, const std::string& name, int x) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    c.voltage = kind == "电源" ? 3 : 0;
    c.resistance = kind == "电阻" ? 10 : 0;
    c.x = x;
    c.y = 100;
    LabComponents.Append(c);
}

void Press(int button) {
    FindWindow(lab_controls::kWindow)->Get(lab_controls::kToolbar).ClickToolButton(button);
}

class UnsavedWorkTest : public ShellTest {
  protected:
    // A lab file of one part, written before the window exists.
    std::string WriteLab(const std::string& name, const std::string& kind) {
        LabScene = Scene{};
        AddComponent(kind, kind + "1", 200);
        const std::string file = Path(name);
        dialogs.dialogs.fileAnswers.push_back({false, file});
        EXPECT_EQ(SaveExperimentFile(Editor::Lab), 1);
        texts[name] = SerialiseExperiment(Editor::Lab);
        LabScene = Scene{};
        LabLastFolder.clear();
        LabLastFile.clear();
        dialogs.dialogs.fileRequests.clear();
        return file;
    }

    void Restart(const std::string& file) {
        Stop();
        LabScene = Scene{};
        LabUndoStack.Clear();
        ResetLabEditorState();
        LabPromptText.clear();
        ends.clear();
        dialogs.dialogs = ScriptedDialogs{};
        Start(file.empty() ? TextList{} : TextList{file});
    }

    std::map<std::string, std::string> texts;
};

enum class Action { New, Open, Exit, Close };
// None: the lab did not change, so nothing is asked.
enum class Reply { None, Save, SaveCancelled, SaveFails, Discard, Cancel };

TEST_F(UnsavedWorkTest, EveryActionThatThrowsTheLabAwayAsksFirstAndOnlyWhenItChanged) {
    const std::string source = WriteLab("电源.aie", "电源");
    const std::string lamp = WriteLab("电灯.aie", "电灯");
    const std::string plainFile = Path("文件");
    ASSERT_EQ(WriteWholeFile(plainFile, "x"), 1);

    const struct {
        const char* name;
        Action action;
    } actions[] = {
        {"new", Action::New}, {"open", Action::Open}, {"exit", Action::Exit}, {"close", Action::Close}};
    const struct {
        const char* name;
        Reply reply;
        bool goesOn;
    } replies[] = {
        {"unchanged", Reply::None, true},
        {"save", Reply::Save, true},
        {"save cancelled", Reply::SaveCancelled, false},
        {"save fails", Reply::SaveFails, false},
        {"discard", Reply::Discard, true},
        {"cancel", Reply::Cancel, false},
    };
    for (const auto& a : actions)
        for (const auto& r : replies) {
            SCOPED_TRACE(std::string(a.name) + ", " + r.name);
            Restart(source);
            ASSERT_EQ(SerialiseExperiment(Editor::Lab), texts["电源.aie"]);
            if (r.reply != Reply::None) {
                AddComponent("电阻", "电阻1", 400);
                LabEditor().PushUndoSnapshot();
            }
            const std::string before = SerialiseExperiment(Editor::Lab);
            const int depth = LabUndoStack.Count();
            const std::string kept = Path(std::string("kept-") + a.name + ".aie");
            switch (r.reply) {
                case Reply::None:
                    break;
                case Reply::Save:
                    dialogs.dialogs.messageAnswers.push_back(AnswerYes);
                    dialogs.dialogs.fileAnswers.push_back({false, kept});
                    break;
                case Reply::SaveCancelled:
                    dialogs.dialogs.messageAnswers.push_back(AnswerYes);
                    dialogs.dialogs.fileAnswers.push_back({true, ""});
                    break;
                case Reply::SaveFails:
                    // A folder that is a file: no one can write there.
                    dialogs.dialogs.messageAnswers.push_back(AnswerYes);
                    dialogs.dialogs.fileAnswers.push_back({false, plainFile + "/实验.aie"});
                    break;
                case Reply::Discard:
                    dialogs.dialogs.messageAnswers.push_back(AnswerNo);
                    break;
                case Reply::Cancel:
                    dialogs.dialogs.messageAnswers.push_back(AnswerCancel);
                    break;
            }
            if (a.action == Action::Open) dialogs.dialogs.fileAnswers.push_back({false, lamp});

            Window* w = LabWindow();
            ASSERT_NE(w, nullptr);
            switch (a.action) {
                case Action::New:
                    Press(LabButtonNew);
                    break;
                case Action::Open:
                    Press(LabButtonOpen);
                    break;
                case Action::Exit:
                    Press(LabButtonExit);
                    break;
                case Action::Close:
                    w->RequestClose();
                    break;
            }

            const auto& messages = dialogs.dialogs.messages;
            if (r.reply == Reply::None) {
                EXPECT_TRUE(messages.empty());
            } else {
                ASSERT_FALSE(messages.empty());
                EXPECT_EQ(messages[0].title, "提示");
                EXPECT_EQ(messages[0].text, "实验已被修改，是否保存？");
                EXPECT_EQ(messages[0].buttons, ButtonsSaveDiscardCancel);
                EXPECT_EQ(messages[0].icon, IconQuestion);
                // A failed save says so, and nothing else is shown.
                EXPECT_EQ(messages.size(), r.reply == Reply::SaveFails ? 2u : 1u);
            }
            if (r.reply == Reply::Save) {
                Scene back;
                ASSERT_EQ(LoadExperimentFile(kept, Editor::Lab, back), LoadStatus::Loaded);
                EXPECT_EQ(SerialiseScene(back, Editor::Lab), before);
            }

            if (!r.goesOn) {
                // Everything as it was: the lab, its history, the program and its window.
                EXPECT_EQ(SerialiseExperiment(Editor::Lab), before);
                EXPECT_EQ(LabUndoStack.Count(), depth);
                EXPECT_TRUE(ends.empty());
                EXPECT_NE(LabWindow(), nullptr);
                continue;
            }
            switch (a.action) {
                case Action::New:
                    EXPECT_EQ(LabComponents.Count(), 0);
                    EXPECT_EQ(LabUndoStack.Count(), 1);
                    break;
                case Action::Open:
                    EXPECT_EQ(SerialiseExperiment(Editor::Lab), texts["电灯.aie"]);
                    break;
                case Action::Exit:
                    EXPECT_EQ(ends, std::vector<int>{0});
                    break;
                case Action::Close:
                    EXPECT_EQ(ends, std::vector<int>{0});
                    EXPECT_EQ(LabWindow(), nullptr);
                    break;
            }
            if (a.action == Action::New || a.action == Action::Open) {
                // The new or opened lab is the work kept: leaving it asks nothing.
                dialogs.dialogs.messages.clear();
                Press(LabButtonExit);
                EXPECT_TRUE(dialogs.dialogs.messages.empty());
                EXPECT_EQ(ends, std::vector<int>{0});
            }
        }
}

TEST_F(UnsavedWorkTest, ASavedOrUndoneLabIsNotAskedAbout) {
    Start();
    // Changed, then undone back to the lab as started.
    AddComponent("电源", "电源1", 100);
    LabEditor().PushUndoSnapshot();
    EXPECT_TRUE(LabEditor().SceneChangedSinceKept());
    Press(LabButtonUndo);
    EXPECT_FALSE(LabEditor().SceneChangedSinceKept());

    // Saved by the toolbar: kept; a later change is a change again.
    AddComponent("电阻", "电阻1", 300);
    LabEditor().PushUndoSnapshot();
    dialogs.dialogs.fileAnswers.push_back({false, Path("实验.aie")});
    Press(LabButtonSave);
    EXPECT_FALSE(LabEditor().SceneChangedSinceKept());
    LabComponents[1].x += 10;
    EXPECT_TRUE(LabEditor().SceneChangedSinceKept());
    LabComponents[1].x -= 10;

    Press(LabButtonNew);
    EXPECT_TRUE(dialogs.dialogs.messages.empty());
    EXPECT_EQ(LabComponents.Count(), 0);
}

// The prompt belongs to the scene: the old lab's message does not stay for the next one.
TEST_F(UnsavedWorkTest, NewAndOpenTakeThePromptOfTheirOwnLab) {
    const std::string lamp = WriteLab("电灯.aie", "电灯");
    for (int button : {LabButtonNew, LabButtonOpen}) {
        SCOPED_TRACE(button);
        Restart("");
        LabPromptText = "电路畅通，电路中有电流。";
        if (button == LabButtonOpen) dialogs.dialogs.fileAnswers.push_back({false, lamp});
        Press(button);
        EXPECT_EQ(LabComponents.Count(), button == LabButtonOpen ? 1 : 0);
        EXPECT_EQ(LabPromptText, "");
    }
}

}  // namespace
