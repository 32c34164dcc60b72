// The command-line tool that draws a lab's scene text to a picture file: what it draws, and how
// it fails on a folder that is not there, a disk that fills up and a text the reader refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "platform/canvas/picture_export.h"
#include "support/full_device.h"
#include "support/test_paths.h"

namespace {

TEST(LabRender, DrawsAPlainSceneTextToAPng) {
    const std::string tool = BinPath("labrender");
    if (!platform::FileExists(tool)) GTEST_SKIP() << "labrender not built";
    Scene scene;
    Component source;
    source.name = "电源1", source.label = "电源", source.kind = "电源";
    source.setting = 2, source.x = 100, source.y = 100, source.voltage = 3;
    scene.components.Append(source);
    Component lamp;
    lamp.name = "电灯1", lamp.label = "L1", lamp.labelIsAscii = 1, lamp.kind = "电灯";
    lamp.x = 400, lamp.y = 100, lamp.resistance = 10, lamp.ratedVoltage = 3.8;
    scene.components.Append(lamp);
    Wire a;
    a.path = {{100, 117}, {100, 300}, {422, 300}, {422, 196}};
    a.colour = 0x00FF0000, a.endA = "电源1∧", a.endB = "电灯1∧";
    scene.wires.Append(a);
    Wire b;
    b.path = {{528, 196}, {528, 117}, {244, 117}};
    b.colour = 0x00FF0000, b.endA = "电灯1∨", b.endB = "电源1∨";
    scene.wires.Append(b);

    const std::string dir = platform::TempFolder() + "/labrender-test-" + std::to_string(::getpid());
    const std::string in = dir + "-scene.txt", out = dir + "-lab.png";
    ASSERT_EQ(platform::WriteWholeFile(in, SerialiseScene(scene, Editor::Lab)), 1);
    ASSERT_EQ(std::system((tool + " " + in + " " + out + " 640 480").c_str()), 0);
    int w = 0, h = 0;
    ASSERT_EQ(platform::ReadImageFileSize(out, w, h), 1);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    std::string png;
    ASSERT_EQ(platform::ReadWholeFile(out, png), 1);
    platform::Picture pic = platform::DecodePicture(png);
    EXPECT_EQ(pic.PixelAt(250, 300), 0x00FF0000);  // on the first wire
    EXPECT_EQ(pic.PixelAt(630, 470), 0x00FFFFFF);
    EXPECT_NE(std::system((tool + " " + in + " /nonexistent-folder/x.png 2>/dev/null").c_str()), 0);
    // A disk that fills up while the picture is written: the old picture stays and the tool fails.
    const std::string old(5000, 'o');
    ASSERT_EQ(platform::WriteWholeFile(out, old), 1);
    const int full = std::system(
        (FullDeviceCommand(1, tool + " " + in + " " + out + " 640 480") + " 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 1) << full;
    ASSERT_EQ(platform::ReadWholeFile(out, png), 1);
    EXPECT_EQ(png, old);
    // A text the reader refuses ends the tool as cleanly as a drawing does.
    ASSERT_EQ(platform::WriteWholeFile(in, "not a scene text"), 1);
    const int refused = std::system((tool + " " + in + " " + out + " 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 1) << refused;
    platform::RemoveFile(in);
    platform::RemoveFile(out);
}

}  // namespace
