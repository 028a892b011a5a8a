/*
 * Checks, for each course code, what every separate reader of course facts answers: the
 * content-folder helper, Constants' side-audio path and its name and press-Enter tables, the
 * speech locales, the display name, the audio language folder, and the course key helpers.
 * answersFor stores the code through LocalSfStorage and as Constants::loadedCourseLanguage, then
 * asks each reader once and returns the answers as one Answers record. A second test checks
 * Constants::languageNames against the Languages enumeration.
 */
#include "core/resource/audios.h"
#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_file.h"
#include "core/util/enums/enumerations.h"
#include "core/util/keys/course_key_identity.h"
#include "core/util/keys/keycode_mapping.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/fake_stores.h"
#include "support/qstring_printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// What each reader of the course facts answers for one code, given as the code, stored as the
// course language and loaded as the course.
struct Answers {
    std::optional<QString> contentFolder;  // courseContentFolder below "S", the code as given
    QString storedContentFolder;           // Constants' side-audio folder below the support directory
    std::optional<QString> languageName;   // Constants::languageNames
    std::optional<QString> pressEnterText; // Constants::pressEnterTexts
    QString instructionSpeech;             // getForCurrentLanguageTTS(false)
    QString englishSpeech;                 // getForCurrentLanguageTTS(true)
    QString displayName;                   // getLanguageFromLanguageCode
    QString audioLanguageFolder;           // Audios::langFolderPath
    std::optional<QString> typedByKeyY;    // the character the Y key (Z on QWERTZ) types
    bool germanSpace;                      // checkSpaceTapped with the Space key's HID usage
    std::optional<QString> keyCodeOfZ;     // keyCodeOfExpectedInput("z")
    bool graveAccentLabelled;              // KeyCodeMapping's label of the grave-accent key
};

class CourseCatalogueReadersTest : public ::testing::Test {
protected:
    // TAVRINEX_SUPPORT_DIR points at a fresh temporary directory, so the side-audio path starts
    // with it. TearDown clears the variable and the loaded course so that later tests start
    // without either.
    void SetUp() override
    {
        ASSERT_TRUE(support.isValid());
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("TAVRINEX_SUPPORT_DIR");
        Constants::loadedCourseLanguage = {};
    }

    Answers answersFor(const QString& code)
    {
        // The same code goes both to storage, where the speech-locale reads look, and to
        // loadedCourseLanguage, and the Constants object is built only after both are set.
        LocalSfStorage().changeCourseLanguage(code);
        Constants::loadedCourseLanguage = code;
        const Constants constants;
        const CommonFunctionUtil& util = CommonFunctionUtil::shared();
        // The Y key with logical code 121 and physical code 0x7001C.
        const KeyEvent keyY{.logicalKey = 121, .physicalKey = 0x7001C, .label = u"Y"_s};
        // The support-directory prefix is cut off so the expectations do not depend on the
        // temporary path. An empty path stays empty.
        const QString stored = Constants::getSideAudioFilePath();
        return {
            courseContentFolder(u"S"_s, code, {}),
            stored.isEmpty() ? stored : stored.mid(support.path().size()),
            constants.languageNames.value(code),
            constants.pressEnterTexts.value(code),
            util.getForCurrentLanguageTTS(false),
            util.getForCurrentLanguageTTS(true),
            util.getLanguageFromLanguageCode(code),
            Audios::langFolderPath(),
            course_keys::getLanguageSpecificCharacter(keyY, {}, code),
            course_keys::checkSpaceTapped(code, u"458796"_s),
            course_keys::keyCodeOfExpectedInput(u"z"_s, code),
            KeyCodeMapping(code).labelByKeyCode.value(u"96"_s).has_value(),
        };
    }

    QTemporaryDir support;
    testing::FakeStores stores;
};

// Each reader keeps its own letter-case and blank rule and its own answer for a code it does
// not know; the rows were taken from the readers before they shared one catalogue.
TEST_F(CourseCatalogueReadersTest, EveryReaderAnswersPerCourseCode)
{
    // In this table, the side-audio folder matches codes in any case ("mr", "En_Mr") but is empty
    // for padded or unknown codes. Only the lower-case "mr" and "en_hi" get a content folder. The
    // name and press-Enter tables need the exact upper-case code. The audio folder is the
    // lower-cased language name plus a backslash when languageNames has the code, and a bare
    // backslash otherwise. The padded "en_mr " gets hi-IN for English and no display name.
    const std::pair<const char*, Answers> cases[] = {
        {"MR",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(MR)\Tavrin-Data(MR)\marathi\sound_configurations\audios\)"_s,
          u"Marathi"_s, u"पुढे जाण्यासाठी एंटर की दाबुया"_s,
          u"hi-IN"_s, u"hi-IN"_s, u"Marathi"_s, uR"(marathi\)"_s,
          u"ब"_s, false, u"122"_s, false}},
        {"HI",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\sound_configurations\audios\)"_s,
          u"Hindi"_s, u"आगे जाने के लिए एंटर की दबाईये"_s,
          u"hi-IN"_s, u"hi-IN"_s, u"Hindi"_s, uR"(hindi\)"_s,
          u"ब"_s, false, u"122"_s, false}},
        {"EN_MR",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(EN_MR)\Tavrin-Data(EN_MR)\english_typing_marathi_instructions\sound_configurations\audios\)"_s,
          u"English_Typing_Marathi_Instructions"_s, u"पुढे जाण्यासाठी एंटर की दाबुया"_s,
          u"hi-IN"_s, u"en-US"_s, u"English Typing Marathi Instructions"_s, uR"(english_typing_marathi_instructions\)"_s,
          u"y"_s, false, u"122"_s, true}},
        {"EN_HI",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(EN_HI)\Tavrin-Data(EN_HI)\english_typing_hindi_instructions\sound_configurations\audios\)"_s,
          u"English_Typing_Hindi_Instructions"_s, u"आगे जाने के लिए एंटर की दबाईये"_s,
          u"hi-IN"_s, u"en-US"_s, u"English Typing Hindi Instructions"_s, uR"(english_typing_hindi_instructions\)"_s,
          u"y"_s, false, u"122"_s, true}},
        {"EN",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(EN)\Tavrin-Data(EN)\english\sound_configurations\audios\)"_s,
          std::nullopt, u"Please press enter to continue"_s,
          u"en-US"_s, u"en-US"_s, u""_s, uR"(\)"_s,
          u"y"_s, false, u"122"_s, true}},
        {"EN_KN",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(EN_KN)\Tavrin-Data(EN_KN)\english_typing_kannada_instructions\sound_configurations\audios\)"_s,
          std::nullopt, u"ಮುಂದುವರಿಯಲು ದಯವಿಟ್ಟು ಎಂಟರ್ ಒತ್ತಿರಿ."_s,
          u"kn-IN"_s, u"kn-IN"_s, u""_s, uR"(\)"_s,
          u"y"_s, false, u"122"_s, true}},
        {"DE",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(DE)\Tavrin-Data(DE)\german\sound_configurations\audios\)"_s,
          std::nullopt, u"Bitte drücke die Eingabetaste, um fortzufahren"_s,
          u"de-DE"_s, u"de-DE"_s, u""_s, uR"(\)"_s,
          u"z"_s, true, u"458780"_s, false}},
        {"mr",
         {uR"(S\Tavrin\TavrinContent\(MR)\Tavrin-Data(MR)\marathi\)"_s,
          uR"(\Tavrin\TavrinContent\(MR)\Tavrin-Data(MR)\marathi\sound_configurations\audios\)"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"hi-IN"_s, u"Marathi"_s, uR"(\)"_s,
          u"ब"_s, false, u"122"_s, false}},
        {"en_hi",
         {uR"(S\Tavrin\TavrinContent\(EN_HI)\Tavrin-Data(EN_HI)\english_typing_hindi_instructions\)"_s,
          uR"(\Tavrin\TavrinContent\(EN_HI)\Tavrin-Data(EN_HI)\english_typing_hindi_instructions\sound_configurations\audios\)"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"en-US"_s, u"English Typing Hindi Instructions"_s, uR"(\)"_s,
          u"y"_s, false, u"122"_s, true}},
        {"En_Mr",
         {std::nullopt,
          uR"(\Tavrin\TavrinContent\(EN_MR)\Tavrin-Data(EN_MR)\english_typing_marathi_instructions\sound_configurations\audios\)"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"en-US"_s, u"English Typing Marathi Instructions"_s, uR"(\)"_s,
          u"y"_s, false, u"122"_s, true}},
        {"en_mr ",
         {std::nullopt,
          uR"()"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"hi-IN"_s, u""_s, uR"(\)"_s,
          std::nullopt, false, u"122"_s, true}},
        {" HI ",
         {std::nullopt,
          uR"()"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"hi-IN"_s, u""_s, uR"(\)"_s,
          std::nullopt, false, u"122"_s, false}},
        {"Select Language",
         {std::nullopt,
          uR"()"_s,
          u"Select Language"_s, std::nullopt,
          u"hi-IN"_s, u"hi-IN"_s, u""_s, uR"(select language\)"_s,
          std::nullopt, false, u"122"_s, false}},
        {"KN",
         {std::nullopt,
          uR"()"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"hi-IN"_s, u""_s, uR"(\)"_s,
          std::nullopt, false, u"122"_s, false}},
        {"",
         {std::nullopt,
          uR"()"_s,
          std::nullopt, std::nullopt,
          u"hi-IN"_s, u"hi-IN"_s, u""_s, uR"(\)"_s,
          std::nullopt, false, u"122"_s, false}},
    };
    // SCOPED_TRACE names the code, and the field-by-field checks name the reader that differs. In
    // the table, the Y key types "ब" for the Marathi and Hindi codes, "z" for DE and "y" for the
    // English-typing codes. DE alone gets the Space check and the key code 458780, which is
    // 0x7001C, the physical code keyY uses.
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        const Answers actual = answersFor(QString::fromUtf8(code));
        EXPECT_EQ(actual.contentFolder, expected.contentFolder);
        EXPECT_EQ(actual.storedContentFolder, expected.storedContentFolder);
        EXPECT_EQ(actual.languageName, expected.languageName);
        EXPECT_EQ(actual.pressEnterText, expected.pressEnterText);
        EXPECT_EQ(actual.instructionSpeech, expected.instructionSpeech);
        EXPECT_EQ(actual.englishSpeech, expected.englishSpeech);
        EXPECT_EQ(actual.displayName, expected.displayName);
        EXPECT_EQ(actual.audioLanguageFolder, expected.audioLanguageFolder);
        EXPECT_EQ(actual.typedByKeyY, expected.typedByKeyY);
        EXPECT_EQ(actual.germanSpace, expected.germanSpace);
        EXPECT_EQ(actual.keyCodeOfZ, expected.keyCodeOfZ);
        EXPECT_EQ(actual.graveAccentLabelled, expected.graveAccentLabelled);
    }
}

// After their placeholders, the course-language choice and its enumeration list the same
// courses in the same order.
TEST(CourseCatalogue, TheLanguageChoiceMatchesItsEnumeration)
{
    QStringList choice;
    for (const auto& [code, name] : Constants().languageNames)
        choice << code;
    QStringList enumerated;
    for (Languages language : enumValuesOf<Languages>())
        enumerated << enumName(language);
    // mid(1) drops the first entry of each list. Since course codes are compared with enumName,
    // each enumerator after the first must be spelled like its course code.
    EXPECT_EQ(choice.mid(1), enumerated.mid(1));
}

}  // namespace
}  // namespace tavrinex
