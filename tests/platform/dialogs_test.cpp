#include "platform/dialogs.h"

#include <gtest/gtest.h>

TEST(Dialogs, FilterPatternsReachTheDialogWhateverTheDescriptionHolds) {
    EXPECT_EQ(platform::DialogFilterText("电路实验文件(*.aie)|*.aie"), "电路实验文件(*.aie)");
    EXPECT_EQ(platform::DialogFilterText("图片文件(JPG、BMP、GIF)|*.jpg;*.jpeg;*.bmp;*.gif"),
              "图片文件(JPG、BMP、GIF) (*.jpg *.jpeg *.bmp *.gif)");
    EXPECT_EQ(platform::DialogFilterText("A|*.a|B|*.b"), "A (*.a);;B (*.b)");
}

TEST(Dialogs, ScriptedAnswersInOrderThenDefaults) {
    platform::ScopedScriptedDialogs scripted;
    scripted.dialogs.messageAnswers = {platform::AnswerNo};
    EXPECT_EQ(platform::ShowMessage("提示", "x", platform::IconQuestion, platform::ButtonsYesNo), platform::AnswerNo);
    EXPECT_EQ(platform::ShowMessage("提示", "y", platform::IconQuestion, platform::ButtonsYesNo), platform::AnswerYes);
    EXPECT_TRUE(platform::ShowOpenDialog({}).cancelled);
    ASSERT_EQ(scripted.dialogs.messages.size(), 2u);
    EXPECT_EQ(scripted.dialogs.messages[1].text, "y");
    EXPECT_FALSE(scripted.dialogs.fileRequests[0].save);
}
