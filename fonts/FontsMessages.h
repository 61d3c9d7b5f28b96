#pragma once
// The texts that the font listing, the compare and the port raise, in English, under the
// context lupdate files them by. A new text is added here and to kFontsMessages.

#include "core/Message.h"
#include "core/Translatable.h"

namespace karvel::fonts::messages {

using core::MessageId;

inline constexpr MessageId NoFontTable{
    "FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "No font table was found in \"%1\"")};

// How a glyph of two fonts compares, and why the port leaves one
inline constexpr MessageId Differs{"FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "differs")};
inline constexpr MessageId OnlyInA{"FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "only in A")};
inline constexpr MessageId OnlyInB{"FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "only in B")};
inline constexpr MessageId NotInA{"FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "not in A")};
inline constexpr MessageId NotInB{"FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "not in B")};
inline constexpr MessageId Same{"FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "same")};
inline constexpr MessageId FormatDiffers{
    "FontsMessages", QT_TRANSLATE_NOOP("FontsMessages", "format differs: %1 in A, %2 in B")};

// The text preview
inline constexpr MessageId CharactersMissing{
    "FontsMessages", QT_TRANSLATE_N_NOOP("FontsMessages", "%n character missing"), "%n characters missing"};

} // namespace karvel::fonts::messages

namespace karvel::fonts {

inline constexpr const core::MessageId* kFontsMessages[] = {
    &messages::NoFontTable, &messages::Differs,       &messages::OnlyInA,
    &messages::OnlyInB,     &messages::NotInA,        &messages::NotInB,
    &messages::Same,        &messages::FormatDiffers, &messages::CharactersMissing,
};

} // namespace karvel::fonts
