#pragma once
// The texts that reading and writing files raise, in English, under the context lupdate files
// them by. A new text is added here and to kFilesMessages.

#include "core/Message.h"
#include "core/Translatable.h"

namespace karvel::files::messages {

using core::MessageId;

// Pictures and font files
inline constexpr MessageId NotReadablePng{"FilesMessages",
                                          QT_TRANSLATE_NOOP("FilesMessages", "not a readable PNG file: %1")};
inline constexpr MessageId UnusablePngSize{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "the PNG picture has an unusable size (%1 x %2 pixels)")};
inline constexpr MessageId DamagedPng{"FilesMessages",
                                      QT_TRANSLATE_NOOP("FilesMessages", "the PNG file is damaged: %1")};
inline constexpr MessageId SheetOfNoScale{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "The sheet is %1 x %2 pixels, which fits the set at no whole "
                                       "scale; at scale 1 it is %3 x %4 pixels.")};
inline constexpr MessageId FreeTypeNotStarted{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "FreeType could not be started.")};
inline constexpr MessageId NotAFontFile{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "Not a font file FreeType can read, or a damaged one (%1).")};
inline constexpr MessageId NoUnicodeMap{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "The font has no Unicode character map, so its glyphs "
                                       "cannot be matched to codes.")};
inline constexpr MessageId FontSizeRefused{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font cannot be set to %1 pixels (%2).")};
inline constexpr MessageId BitmapsRefused{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font's bitmaps cannot be selected (%1).")};
inline constexpr MessageId NoOutlinesNorBitmaps{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font has neither outlines nor bitmaps.")};
inline constexpr MessageId FontFileIs{"FilesMessages",
                                      QT_TRANSLATE_NOOP("FilesMessages", "The font file is %1.")};
inline constexpr MessageId DamagedGlyphs{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "damaged: %1 of the set cannot be read from it")};
inline constexpr MessageId NoGlyphForCode{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font has no glyph for U+%1.")};

// Counts and the report of an import
inline constexpr MessageId Glyphs{"FilesMessages", QT_TRANSLATE_N_NOOP("FilesMessages", "%n glyph"),
                                  "%n glyphs"};
inline constexpr MessageId Codes{"FilesMessages", QT_TRANSLATE_N_NOOP("FilesMessages", "%n code"),
                                 "%n codes"};
inline constexpr MessageId Pixels{"FilesMessages", QT_TRANSLATE_N_NOOP("FilesMessages", "%n pixel"),
                                  "%n pixels"};
inline constexpr MessageId ImportedWithCodes{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "Imported %1, %2 missing (%3), %4 cropped.")};
inline constexpr MessageId Imported{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "Imported %1, %2 missing, %3 cropped.")};

} // namespace karvel::files::messages

namespace karvel::files {

inline constexpr const core::MessageId* kFilesMessages[] = {
    &messages::NotReadablePng,
    &messages::UnusablePngSize,
    &messages::DamagedPng,
    &messages::SheetOfNoScale,
    &messages::FreeTypeNotStarted,
    &messages::NotAFontFile,
    &messages::NoUnicodeMap,
    &messages::FontSizeRefused,
    &messages::BitmapsRefused,
    &messages::NoOutlinesNorBitmaps,
    &messages::FontFileIs,
    &messages::DamagedGlyphs,
    &messages::NoGlyphForCode,
    &messages::Glyphs,
    &messages::Codes,
    &messages::Pixels,
    &messages::ImportedWithCodes,
    &messages::Imported,
};

} // namespace karvel::files
