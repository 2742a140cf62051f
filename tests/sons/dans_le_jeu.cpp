// The game's sounds as the game plays them, through its sound library mixing
// offline. Music: each piece is opened as a looping stream and mixed past its
// end; what comes out across the seam must be the file's last samples followed
// at once by its first ones (no gap, no padding, no lost samples).
// verifie_sons.py checks that the file's end and start themselves join
// smoothly; together they say the loop is heard without a seam. Effects: each
// loads as a sample and, played, is heard from the first mixed frames, exactly
// as the file decodes. And all of them meeting over the music, as they do in
// play, stay under -1 dBFS, between samples too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <mpg123.h>

#include "sound/fsound.h"
#include "sound/fsound_offline.h"
#include "true_peak.h"

namespace {

constexpr int kTaux = 44100;
constexpr int kAutour = 4410;  // frames compared each side of the seam

// The whole file decoded by libmpg123 (gapless), stereo 16-bit, interleaved.
std::vector<short> decodeTout(const std::string& chemin) {
    std::vector<short> pcm;
    mpg123_init();
    int err = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) return pcm;
    mpg123_param(mh, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(mh);
    mpg123_format(mh, kTaux, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mh, chemin.c_str()) == MPG123_OK) {
        std::vector<unsigned char> buf(1 << 16);
        for (;;) {
            size_t fait = 0;
            int r = mpg123_read(mh, buf.data(), buf.size(), &fait);
            const short* s = reinterpret_cast<const short*>(buf.data());
            pcm.insert(pcm.end(), s, s + fait / sizeof(short));
            if (r != MPG123_OK && r != MPG123_NEW_FORMAT) break;
        }
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return pcm;
}

// The sound library set up without a device, fresh for each sound.
class SonDuJeu : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(FSOUND_InitOffline(kTaux, 32)); }
    void TearDown() override { FSOUND_Close(); }
};

class BoucleDuJeu : public SonDuJeu {};

TEST_P(BoucleDuJeu, LaFinEnchaineSurLeDebutSansRienPerdre) {
    const std::string chemin = std::string(SFX_DIR) + "/" + GetParam() + ".mp3";
    const std::vector<short> fichier = decodeTout(chemin);
    ASSERT_GT(fichier.size(), size_t(4 * kAutour)) << chemin;
    const size_t trames = fichier.size() / 2;

    FSOUND_STREAM* flux = FSOUND_Stream_Open(chemin.c_str(), FSOUND_LOOP_NORMAL, 0, 0);
    ASSERT_NE(flux, nullptr) << chemin;
    ASSERT_GE(FSOUND_Stream_Play(FSOUND_FREE, flux), 0);
    FSOUND_Stream_SetLoopCount(flux, -1);

    std::vector<short> sortie(2 * (trames + kAutour));
    const size_t bloc = 1024;
    for (size_t fait = 0; fait < trames + kAutour; fait += bloc) {
        const size_t n = std::min(bloc, trames + kAutour - fait);
        FSOUND_MixOffline(sortie.data() + 2 * fait, int(n));
    }

    size_t differences = 0, premiere = 0;
    for (size_t i = 2 * (trames - kAutour); i < sortie.size(); ++i) {
        const short attendu = i < 2 * trames ? fichier[i] : fichier[i - 2 * trames];
        if (sortie[i] != attendu && differences++ == 0) premiere = i / 2;
    }
    EXPECT_EQ(differences, 0u) << GetParam() << ": first difference at frame " << premiere << " (the seam is at frame "
                               << trames << ")";
}

INSTANTIATE_TEST_SUITE_P(Musiques, BoucleDuJeu, ::testing::Values("intro", "musique", "fin"));

class EffetDuJeu : public SonDuJeu {};

TEST_P(EffetDuJeu, SEntendDesLesPremieresTramesTelQuIlEstDecode) {
    const std::string chemin = std::string(SFX_DIR) + "/" + GetParam() + ".mp3";
    const std::vector<short> fichier = decodeTout(chemin);
    ASSERT_FALSE(fichier.empty()) << chemin;
    FSOUND_SAMPLE* son = FSOUND_Sample_Load(FSOUND_FREE, chemin.c_str(), 0, 0, 0);
    ASSERT_NE(son, nullptr) << chemin;
    ASSERT_GE(FSOUND_PlaySound(FSOUND_FREE, son), 0);

    const size_t trames = fichier.size() / 2;
    std::vector<short> sortie(2 * trames);
    FSOUND_MixOffline(sortie.data(), int(trames));
    EXPECT_EQ(sortie, fichier) << GetParam() << ": the mix is not the file as decoded";

    // Heard within 5 ms: a sample above -30 dBFS among the first 220 frames.
    constexpr int kEntendu = 1036;  // 32768 * 10^(-30/20)
    bool entendu = false;
    for (size_t i = 0; i < 2 * 220 && i < sortie.size(); ++i) entendu = entendu || std::abs(sortie[i]) > kEntendu;
    EXPECT_TRUE(entendu) << GetParam() << " is not heard in its first 5 ms";
}

INSTANTIATE_TEST_SUITE_P(Effets, EffetDuJeu,
                         ::testing::Values("pan", "clic", "frot", "mort", "plop", "ressort", "porte"));

// The worst the game plays: every effect at once (a shot, a kill, a key, a
// door, a click, a size gained) with the rub's train of a growth, over the
// game music, started every few seconds along the whole piece so that some
// meet its loudest moments.
TEST(SonsQuiSeRencontrent, LeMelangeResteSousMoinsUnDecibelEntreLesEchantillonsAussi) {
    ASSERT_TRUE(FSOUND_InitOffline(kTaux, 32));
    const std::string dossier = std::string(SFX_DIR) + "/";
    const size_t trames = decodeTout(dossier + "musique.mp3").size() / 2;
    ASSERT_GT(trames, size_t(kTaux));
    FSOUND_STREAM* musique = FSOUND_Stream_Open((dossier + "musique.mp3").c_str(), FSOUND_LOOP_NORMAL, 0, 0);
    ASSERT_NE(musique, nullptr);
    std::vector<FSOUND_SAMPLE*> effets;
    for (const char* nom : {"pan", "mort", "plop", "porte", "clic"}) {
        effets.push_back(FSOUND_Sample_Load(FSOUND_FREE, (dossier + nom + ".mp3").c_str(), 0, 0, 0));
        ASSERT_NE(effets.back(), nullptr) << nom;
    }
    FSOUND_SAMPLE* frot = FSOUND_Sample_Load(FSOUND_FREE, (dossier + "frot.mp3").c_str(), 0, 0, 0);
    ASSERT_NE(frot, nullptr);
    ASSERT_GE(FSOUND_Stream_Play(FSOUND_FREE, musique), 0);

    constexpr size_t kEcart = 3 * kTaux;           // between two meets
    constexpr size_t kPasFrot = kTaux * 12 / 300;  // 12 pixels rolled at 5 a frame, 60 frames a second
    constexpr int kFrotsParTaille = 11;
    std::vector<short> sortie(2 * trames);
    std::vector<size_t> rencontres;
    for (size_t fait = 0; fait < trames;) {
        if (fait % kEcart == 0 && fait + kTaux < trames) {
            rencontres.push_back(fait);
            for (FSOUND_SAMPLE* e : effets) FSOUND_PlaySound(FSOUND_FREE, e);
        }
        const size_t dansLaRencontre = fait % kEcart;
        if (dansLaRencontre % kPasFrot == 0 && dansLaRencontre / kPasFrot < kFrotsParTaille)
            FSOUND_PlaySound(FSOUND_FREE, frot);
        const size_t n = std::min(kPasFrot - dansLaRencontre % kPasFrot, trames - fait);
        FSOUND_MixOffline(sortie.data() + 2 * fait, int(n));
        fait += n;
    }
    FSOUND_Close();

    double pire = 0;
    size_t ou = 0;
    for (size_t debut : rencontres)
        for (int cote = 0; cote < 2; ++cote) {
            const double pic = son::truePeak(sortie, cote, debut, debut + kTaux / 2);
            if (pic > pire) pire = pic, ou = debut;
        }
    EXPECT_LT(son::dBFS(pire), -1.0) << "the meet at frame " << ou;
    EXPECT_GT(son::dBFS(pire), -6.0) << "the meets are loud enough to have been held back";
}

}  // namespace
