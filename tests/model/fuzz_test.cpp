// Mutated scene texts and sealed blocks, from a fixed seed: the reader and the decipher must
// neither crash nor keep anything they cannot write back and read again whole.
#include <gtest/gtest.h>

#include <random>

#include "model/scene_text.h"
#include "model/seal.h"
#include "model_fixture.h"
#include "platform/text.h"

namespace {

class FuzzTest : public ModelTest {};

const char* const kPieces[] = {
    "■",        "●", "⊙",          "★",           "▲",        "§",        "‖",    "|",
    ";",        ",", "\\",         "\\00",        "\\D800",   "\n",       "\r",   "-",
    "0",        "1", "2147483648", "-2147483649", "1e-400",   "inf",      "nan",  "电源1",
    "多用表1∧", "∧", "左∧",        "\xFF",        "\xE2\x80", "\xC0\xAF", "99999"};

std::string Mutate(std::string s, std::mt19937& rng) {
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < edits; ++k) {
        size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 6) {
            case 0:  // flip a byte
                if (!s.empty() && at < s.size()) s[at] = static_cast<char>(s[at] ^ (1 << (rng() % 8)));
                break;
            case 1:  // insert a piece of the grammar
                s.insert(at, kPieces[rng() % std::size(kPieces)]);
                break;
            case 2:  // delete a run
                if (at < s.size()) s.erase(at, 1 + rng() % 8);
                break;
            case 3: {  // duplicate a slice somewhere else
                if (s.empty()) break;
                size_t from = rng() % s.size();
                std::string slice = s.substr(from, 1 + rng() % 40);
                s.insert(at, slice);
                break;
            }
            case 4:  // cut the tail
                s.resize(at);
                break;
            default:  // a random byte
                s.insert(at, 1, static_cast<char>(rng() % 256));
                break;
        }
    }
    return s;
}

TEST_F(FuzzTest, MutatedSceneTextsNeverCrashAndWhatWasReadWritesBack) {
    std::mt19937 rng(20240611);
    for (Editor mode : {Editor::Lab, Editor::Board, Editor::House}) {
        const std::string valid = SerialiseScene(SampleScene(mode), mode);
        for (int i = 0; i < 1500; ++i) {
            std::string text = Mutate(valid, rng);
            ResetModelState();
            // Every seventh text is read as the next editor's.
            Editor readMode = mode;
            if (i % 7 == 0) EditorOfNumber(1 + EditorNumber(mode) % 3, readMode);
            ParseResult r = ParseExperiment(text, readMode);
            if (r.status == ParseStatus::Rejected) continue;
            std::string written = SerialiseExperiment(readMode);
            Scene again;
            ParseResult second = ParseSceneText(written, readMode, again);
            ASSERT_EQ(second.status, ParseStatus::Complete) << second.reason << "\n" << written;
            ASSERT_EQ(SerialiseScene(again, readMode), written);
            // Derived state stays inside its tables.
            ASSERT_EQ(LabKindSerials.Count(), 18);
            if (LabMultimeter != 0) {
                ASSERT_EQ(LabScene.components.At(LabMultimeter).kind, "多用表");
            }
        }
    }
}

TEST_F(FuzzTest, MutatedSealedBlocksNeverCrash) {
    std::mt19937 rng(777);
    const std::string plain = text::ToGb18030(SerialiseScene(SampleLabScene(), Editor::Lab));
    const std::string sealed = SealExperimentBytes(plain, DefaultFilePassword);
    ASSERT_FALSE(sealed.empty());
    int opened = 0;
    for (int i = 0; i < 300; ++i) {
        std::string block = sealed;
        // Keep the salt most of the time: every new salt costs a full key derivation.
        size_t at = 20 + rng() % (block.size() - 20);
        switch (rng() % 3) {
            case 0:
                block[at] = static_cast<char>(block[at] ^ (1 + rng() % 255));
                break;
            case 1:
                block.resize(rng() % block.size());
                break;
            default:
                block.insert(at, 1, static_cast<char>(rng() % 256));
                break;
        }
        auto out = OpenSealedBytes(block, DefaultFilePassword);
        if (out) ++opened;
    }
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(OpenSealedBytes(sealed, DefaultFilePassword), plain);
}

}  // namespace
