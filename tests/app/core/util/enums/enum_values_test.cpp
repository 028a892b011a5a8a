/*
 * Checks the text maps for the app's enumerations. Lookup must match the text exactly, including
 * case and blanks, and the reverse map must return stored texts unchanged. Each map must pair
 * every value with one text in both directions. The name helpers must follow each enumeration's
 * declared order and give a Type.VALUE form.
 */
#include "core/util/enums/enum_value_maps.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <tuple>

namespace tavrinex {
namespace {

using namespace Qt::StringLiterals;

TEST(EnumValuesTest, LookupIsExact)
{
    // Case matters: "With" in place of "with" finds nothing.
    EXPECT_EQ(lessonTypeNameValues().find(u"Word Practice with Steps"_s), LessonTypeName::WORD_PRACTICE_WITH_STEPS);
    EXPECT_EQ(lessonTypeNameValues().find(u"Word Practice With Steps"_s), std::nullopt);
    EXPECT_EQ(lessonTypeNameValues().find(u"Character"_s), LessonTypeName::CHARACTER);
    EXPECT_EQ(characterTypeNameValues().find(u"Character"_s), CharacterTypeName::CHARACTER);
    EXPECT_EQ(lessonTypeNameValues().find(u"With BackSpace"_s), LessonTypeName::WITH_BACK_SPACE);

    // The empty text is a real key, mapped to EMPTY, while a different case or a leading blank
    // finds nothing.
    EXPECT_EQ(handValues().find(u""_s), Hand::EMPTY);
    EXPECT_EQ(handValues().find(u"left"_s), std::nullopt);
    EXPECT_EQ(handValues().find(u" Left"_s), std::nullopt);

    // Blank texts are compared exactly: one space and the empty text are different values, and two
    // spaces match neither.
    EXPECT_EQ(infoQuittingValues().find(u" "_s), InfoQuitting::INFO_QUITTING);
    EXPECT_EQ(infoQuittingValues().find(u""_s), InfoQuitting::EMPTY);
    EXPECT_EQ(infoQuittingValues().find(u"  "_s), std::nullopt);
    EXPECT_EQ(infoQuittingValues().find(u"Quit the lesson now"_s), std::nullopt);
}

TEST(EnumValuesTest, FeedbackSupplementTextsKeepQuotesBlanksAndLineBreaks)
{
    // The reverse map gives back each text verbatim, with its quotes, leading blank and CRLF line
    // break.
    const auto& texts = typingFeedbackSupplementValues().reverse();
    EXPECT_EQ(texts.at(TypingFeedbackSupplement::FLUFFY), u"\r\n"_s);
    EXPECT_EQ(texts.at(TypingFeedbackSupplement::STICKY), u"\"ज' 'जल का'\r\n'ज' व्यंजन है।\""_s);
    EXPECT_EQ(texts.at(TypingFeedbackSupplement::LEFT_BRACKET), u" left bracket 'ड' 'डमरु का"_s);
    EXPECT_EQ(texts.at(TypingFeedbackSupplement::U), u"\"‘u’ ‘ह’ ‘ह हल का'\""_s);
}

// Every map names each value of its enumeration once, so a value read from JSON writes back
// to the same text.
template <typename E>
void expectRoundTrip(const EnumValues<E>& values)
{
    SCOPED_TRACE(EnumTraits<E>::typeName.data());
    // Both sizes equal the value count, so no text or value appears twice in either direction.
    EXPECT_EQ(values.map().size(), EnumTraits<E>::count);
    EXPECT_EQ(values.reverse().size(), EnumTraits<E>::count);
    for (const auto& [text, value] : values.map())
        EXPECT_EQ(values.reverse().at(value), text);
    // reverse() returns the same object on each call, so references to it stay valid.
    EXPECT_EQ(&values.reverse(), &values.reverse());
}

TEST(EnumValuesTest, EveryMapRoundTripsEveryValue)
{
    // The fold calls expectRoundTrip once for each map in the tuple, with the trace naming its
    // enumeration.
    std::apply([](const auto&... values) { (expectRoundTrip(values), ...); },
               std::tie(lessonTypeNameValues(), difficultyTypeNameValues(), characterTypeNameValues(),
                        fingerValues(), handValues(), dubiousInstructionTypeNameValues(),
                        reinforcementTypeNameValues(), infoQuittingValues(), instructionValues(),
                        instructionAudioValues(), typingFeedbackSupplementValues()));
}

TEST(EnumValuesTest, TextFormIsEnumerationAndValueName)
{
    EXPECT_EQ(enumTextForm(LessonTypeName::KEY_ACQUAINTANCE), u"LessonTypeName.KEY_ACQUAINTANCE"_s);
    EXPECT_EQ(enumTextForm(LessonTypeName::WORD_PRACTICE_WITH_STEPS), u"LessonTypeName.WORD_PRACTICE_WITH_STEPS"_s);
    EXPECT_EQ(enumTextForm(DifficultyTypeName::WORD_PUZZLE), u"DifficultyTypeName.WORD_PUZZLE"_s);
    EXPECT_EQ(enumTextForm(Hand::EMPTY), u"Hand.EMPTY"_s);
    EXPECT_EQ(enumTextForm(FormFields::reasonDetailsText), u"FormFields.reasonDetailsText"_s);
    // LessonTypeName has 44 values, which the map sizes in the round trip must also match.
    EXPECT_EQ(EnumTraits<LessonTypeName>::count, 44u);
}

TEST(EnumValuesTest, WalkedEnumerationsKeepTheirOrder)
{
    QStringList games;
    // enumValuesOf yields values in declaration order, and enumName gives each value its declared
    // name.
    for (GameType game : enumValuesOf<GameType>())
        games << enumName(game);
    EXPECT_EQ(games, QStringList({u"character_input"_s, u"character_falling"_s, u"word_input"_s, u"word_puzzle"_s}));

    QStringList languages;
    for (Languages language : enumValuesOf<Languages>())
        languages << enumName(language);
    EXPECT_EQ(languages, QStringList({u"SelectLanguage"_s, u"MR"_s, u"HI"_s, u"EN_MR"_s, u"EN_HI"_s}));
}

}  // namespace
}  // namespace tavrinex
