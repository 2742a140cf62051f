// Finding the text's face by path where there is no fontconfig: the system's
// Tahoma Bold first, in each fonts folder in turn, else the shipped face.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/face_file.h"
#include "engine/system.h"

namespace {

namespace fs = std::filesystem;

class FaceFile : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path().u8string() + "/fenvoral-faces-" + std::to_string(tessil::os::monotonicNanos());
        fs::create_directories(root + "/Windows/Fonts");
        fs::create_directories(root + "/wine");
        fs::create_directories(root + "/jeu/fonts");
    }
    void TearDown() override { fs::remove_all(root); }
    void put(const std::string& relative) const { std::ofstream(root + "/" + relative) << "face"; }
    std::string find(const char* family, bool bold) const {
        return tessil::findFaceFile(family, bold, {root + "/Windows/Fonts", root + "/wine"}, root + "/jeu");
    }
    std::string root;
};

TEST_F(FaceFile, TheSystemsTahomaComesFirstThenTheNextFolderThenTheShippedFace) {
    EXPECT_EQ(find("Tahoma", true), "") << "nothing installed, nothing shipped";
    put("jeu/fonts/DejaVuSansCondensed-Bold.ttf");
    EXPECT_EQ(find("Tahoma", true), root + "/jeu/fonts/DejaVuSansCondensed-Bold.ttf");
    put("wine/tahomabd.ttf");
    EXPECT_EQ(find("Tahoma", true), root + "/wine/tahomabd.ttf");
    put("Windows/Fonts/tahomabd.ttf");
    EXPECT_EQ(find("tahoma", true), root + "/Windows/Fonts/tahomabd.ttf") << "family names ignore case";
    // The regular weight is another file; only the bold one is there.
    EXPECT_EQ(find("Tahoma", false), root + "/jeu/fonts/DejaVuSansCondensed-Bold.ttf");
    // A family the system files are not known for goes to the shipped face.
    EXPECT_EQ(find("Verdana", true), root + "/jeu/fonts/DejaVuSansCondensed-Bold.ttf");
}

TEST_F(FaceFile, AFolderNamedLikeTheFaceIsNoFace) {
    fs::create_directories(root + "/Windows/Fonts/tahomabd.ttf");
    fs::create_directories(root + "/jeu/fonts/DejaVuSansCondensed-Bold.ttf");
    EXPECT_EQ(find("Tahoma", true), "");
}

// What the message of a game without a face names: the family's file in
// each fonts folder, then the shipped face, which only the executable's
// folder can place.
TEST(FaceFilesLookedFor, TheSystemsFilesInTheirFoldersOrderThenTheShippedFace) {
    const std::vector<std::string> fonts{"C:\\windows/Fonts", "Z:/usr/share/wine/fonts"};
    EXPECT_EQ(tessil::faceFilesLookedFor("Tahoma", true, fonts, "C:/Jeu"),
              (std::vector<std::string>{"C:\\windows/Fonts/tahomabd.ttf", "Z:/usr/share/wine/fonts/tahomabd.ttf",
                                        "C:/Jeu/fonts/DejaVuSansCondensed-Bold.ttf"}));
    EXPECT_EQ(tessil::faceFilesLookedFor("Tahoma", false, {"F"}, ""), std::vector<std::string>{"F/tahoma.ttf"});
    EXPECT_EQ(tessil::faceFilesLookedFor("Verdana", true, fonts, "C:/Jeu"),
              std::vector<std::string>{"C:/Jeu/fonts/DejaVuSansCondensed-Bold.ttf"});
    EXPECT_EQ(tessil::faceFilesLookedFor("Verdana", true, fonts, ""), std::vector<std::string>{});
}

TEST(FaceFamilyNames, CompareWithoutCase) {
    EXPECT_TRUE(tessil::sameFamilyName("DejaVu Sans", "dejavu sans"));
    EXPECT_FALSE(tessil::sameFamilyName("Tahoma", "Tahoma Bold"));
    EXPECT_FALSE(tessil::sameFamilyName("Tahoma Bold", "Tahoma"));
    EXPECT_FALSE(tessil::sameFamilyName("Tahoma", "Tahomb"));
}

}  // namespace
