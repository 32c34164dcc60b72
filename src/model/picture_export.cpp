#include "model/picture_export.h"

#include <optional>

#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/files.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/canvas/picture_export.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

const char* const kTitle = "提示";

const platform::Canvas* CanvasOfMode(int mode) {
    // The picture is what the window shows once the drawing it waits for is done.
    platform::FinishRedraws();
    switch (mode) {
        case 1:
            return TheLabPort.canvasImage();
        case 2:
            return TheBoardPort.canvasImage();
        case 3:
            return TheHousePort.canvasImage();
        case 4:
            return TheDiagramPort.canvasImage();
        default:
            return nullptr;
    }
}

using platform::PictureFormat;

std::optional<PictureFormat> FormatOfName(const std::string& fileName) {
    // Full-width letters and dots count as their half-width forms.
    std::string folded = text::ToLower(text::ToHalfWidth(fileName));
    size_t dot = folded.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string ending = folded.substr(dot + 1);
    if (ending == "jpg" || ending == "jpeg") return PictureFormat::Jpeg;
    if (ending == "bmp") return PictureFormat::Bmp;
    if (ending == "gif") return PictureFormat::Gif;
    return std::nullopt;
}

// The encoders write straight to their path; they write a temporary file beside the target,
// which then replaces it in one step, so a failed write leaves an older picture as it was.
int WriteAtomically(const platform::Canvas& canvas, const std::string& path, PictureFormat format,
                    int quality) {
    // The temporary name keeps the ending, in case an encoder looks at it.
    std::string folder, fileName;
    SplitPath(path, folder, fileName);
    std::string temp = folder + ".~" + fileName;
    int ok = 0;
    switch (format) {
        case PictureFormat::Jpeg:
            ok = platform::SaveCanvasAsJpeg(canvas, temp, quality);
            break;
        case PictureFormat::Bmp:
            ok = platform::SaveCanvasAsBmp(canvas, temp);
            break;
        case PictureFormat::Gif:
            ok = platform::SaveCanvasAsGif(canvas, temp);
            break;
    }
    std::string bytes;
    if (ok == 1) ok = platform::ReadWholeFile(temp, bytes);
    platform::RemoveFile(temp);
    if (ok != 1 || bytes.empty()) return 0;
    return platform::WriteWholeFile(path, bytes);
}

const char* NameOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Jpeg:
            return "JPG";
        case PictureFormat::Bmp:
            return "BMP";
        case PictureFormat::Gif:
            return "GIF";
    }
    return "";
}

}  // namespace

std::string PictureTooLargeMessage(PictureFormat format, int64_t width, int64_t height) {
    if (platform::PictureFormatHolds(format, width, height)) return "";
    const std::string name = NameOf(format);
    const int64_t side =
        format == PictureFormat::Jpeg ? platform::kLargestJpegSide : platform::kLargestGifSide;
    const std::string most = format == PictureFormat::Bmp
                                 ? "BMP文件最大 4 GB"
                                 : name + "图片的宽和高最多 " + std::to_string(side) + " 像素";
    const std::string message = "图片太大，不能保存为" + name + "格式（" + most + "）";
    if (format != PictureFormat::Bmp && platform::PictureFormatHolds(PictureFormat::Bmp, width, height))
        return message + "，请保存为BMP格式。";
    return message + "。";
}

void SaveCanvasPicture(int mode) {
    platform::FileDialogRequest req;
    req.save = true;
    req.title = "保存当前图片：";
    req.filter = "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif";
    req.defaultExtension = "JPG";
    req.startFolder = platform::DesktopFolder();
    platform::FileDialogResult chosen = platform::ShowSaveDialog(req);
    if (chosen.cancelled || chosen.path.empty()) return;

    const platform::Canvas* canvas = CanvasOfMode(mode);
    std::string path = chosen.path;
    std::string folder, fileName;
    SplitPath(path, folder, fileName);
    if (text::ToHalfWidth(fileName).find('.') == std::string::npos) path += ".JPG";
    SplitPath(path, folder, fileName);

    const std::optional<PictureFormat> format = FormatOfName(fileName);
    if (!format) {
        platform::ShowMessage(kTitle, "图片只能保存为JPG、BMP或GIF格式，请重新保存。");
        return;
    }
    // Said before anything is asked or written: no other name helps, another format may.
    if (canvas) {
        const std::string tooLarge = PictureTooLargeMessage(*format, canvas->Width(), canvas->Height());
        if (!tooLarge.empty()) {
            platform::ShowMessage(kTitle, tooLarge, platform::IconWarning);
            return;
        }
    }
    if (RefuseSaveOverSpecialFile(path, "图片")) return;
    if (platform::FileExists(path) &&
        platform::ShowMessage(kTitle, "该文件已存在，是否替换？", platform::IconQuestion,
                              platform::ButtonsYesNo) != platform::AnswerYes)
        return;
    int quality = mode == 1 ? 100 : 60;
    if (!canvas || WriteAtomically(*canvas, path, *format, quality) != 1) {
        platform::ShowMessage(kTitle, "图片保存失败，请确认磁盘空间充足并且有写入权限。",
                              platform::IconWarning);
        return;
    }
    // Asked only once a file exists, so a refused ending is never reported as saved.
    if (platform::ShowMessage(kTitle, "成功保存图片，是否查看？", platform::IconQuestion,
                              platform::ButtonsYesNo) == platform::AnswerYes)
        platform::OpenWithDesktop(path);
}
