#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(Dialogs, FilterPatternsReachTheDialogWhateverTheDescriptionHolds) {
    EXPECT_EQ(platform::DialogFilterText("电路实验文件(*.aie)|*.aie"), "电路实验文件(*.aie)");
    EXPECT_EQ(platform::DialogFilterText("图片文件(JPG、BMP、GIF)|*.jpg;*.jpeg;*.bmp;*.gif"),
              "图片文件(JPG、BMP、GIF) (*.jpg *.jpeg *.bmp *.gif)");
    EXPECT_EQ(platform::DialogFilterText("A|*.a|B|*.b"), "A (*.a);;B (*.b)");
}

TEST(Dialogs, ScriptedAnswersInOrderThenDefaults) {
    platform::ScopedScriptedDialogs scripted;
    scripted.dialogs.messageAnswers = {platform::AnswerNo};
    EXPECT_EQ(platform::ShowMessage("提示", "x", platform::IconQuestion, platform::ButtonsYesNo),
              platform::AnswerNo);
    EXPECT_EQ(platform::ShowMessage("提示", "y", platform::IconQuestion, platform::ButtonsYesNo),
              platform::AnswerYes);
    EXPECT_TRUE(platform::ShowOpenDialog({}).cancelled);
    ASSERT_EQ(scripted.dialogs.messages.size(), 2u);
    EXPECT_EQ(scripted.dialogs.messages[1].text, "y");
    EXPECT_FALSE(scripted.dialogs.fileRequests[0].save);

    // Unqueued, a question goes to the answerer when there is one; the three-way one otherwise
    // answers its first button, 保存.
    EXPECT_EQ(platform::ShowMessage("提示", "z", platform::IconQuestion, platform::ButtonsSaveDiscardCancel),
              platform::AnswerYes);
    scripted.dialogs.answerer = [](const platform::MessageRequest& req) {
        return req.text == "w" ? platform::AnswerCancel : platform::AnswerNo;
    };
    EXPECT_EQ(platform::ShowMessage("提示", "w", platform::IconQuestion, platform::ButtonsSaveDiscardCancel),
              platform::AnswerCancel);
}

TEST(Dialogs, MessageBoxButtonsSpeakChinese) {
    const struct {
        int buttons;
        std::vector<std::string> texts;
    } cases[] = {
        {platform::ButtonsOk, {"确定"}},
        {platform::ButtonsOkCancel, {"确定", "取消"}},
        {platform::ButtonsYesNo, {"是", "否"}},
        {platform::ButtonsSaveDiscardCancel, {"保存", "不保存", "取消"}},
    };
    for (const auto& c : cases) {
        platform::MessageRequest req;
        req.title = "提示";
        req.text = "x";
        req.buttons = c.buttons;
        std::vector<std::string> texts = platform::detail::MessageBoxButtonTexts(req);
        // Accelerator marks ("是(&Y)") are the style's business, not the words.
        for (std::string& t : texts)
            if (const size_t mark = t.find("(&"); mark != std::string::npos) t.erase(mark);
        std::sort(texts.begin(), texts.end());
        std::vector<std::string> expected = c.texts;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected) << c.buttons;
    }
}
