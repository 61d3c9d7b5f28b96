/*
 * Names each text that reading and writing files can report, as a core::MessageId holding a
 * translation context and the English source. QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP only mark
 * a literal for lupdate and leave it unchanged, so the program holds the English text. Arguments
 * given with a core::Message fill %1, %2 and so on in order: ReadFontGlyphs hands FontSizeRefused
 * the clamped pixel size and then FreeType's reason. The counted texts fill %n from a core::Count
 * and carry their English plural as a third field. kFilesMessages at the end gathers them all.
 */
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
// %1 and %2 are the picture's two pixel dimensions, joined by " x ".
inline constexpr MessageId UnusablePngSize{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "the PNG picture has an unusable size (%1 x %2 pixels)")};
inline constexpr MessageId DamagedPng{"FilesMessages",
                                      QT_TRANSLATE_NOOP("FilesMessages", "the PNG file is damaged: %1")};
// Takes four numbers: the sheet's size, then the set's size at scale 1. With a 40 x 20 sheet and a
// set of 16 x 16 it reads "The sheet is 40 x 20 pixels, which fits the set at no whole scale; at
// scale 1 it is 16 x 16 pixels." The two adjacent literals join into one string, so translators
// see a single text.
inline constexpr MessageId SheetOfNoScale{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "The sheet is %1 x %2 pixels, which fits the set at no whole "
                                       "scale; at scale 1 it is %3 x %4 pixels.")};
// OpenFace raises this when the FreeType library did not load or FT_Init_FreeType failed; it has
// no slot because neither case gives a reason there.
inline constexpr MessageId FreeTypeNotStarted{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "FreeType could not be started.")};
// %1 is FreeType's text for the error of FT_New_Memory_Face, or "FreeType error" with the number
// when FreeType has no text for it.
inline constexpr MessageId NotAFontFile{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "Not a font file FreeType can read, or a damaged one (%1).")};
// Raised when FT_Select_Charmap refuses the Unicode encoding, without which FT_Get_Char_Index
// cannot map codes to glyphs.
inline constexpr MessageId NoUnicodeMap{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "The font has no Unicode character map, so its glyphs "
                                       "cannot be matched to codes.")};
// %1 is the size after ReadFontGlyphs clamps it to 1..255, so a request for 300 reports 255; %2 is
// FreeType's reason.
inline constexpr MessageId FontSizeRefused{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font cannot be set to %1 pixels (%2).")};
// Only a bitmap font reaches this, when selecting its nearest strike fails; %1 is FreeType's
// reason.
inline constexpr MessageId BitmapsRefused{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font's bitmaps cannot be selected (%1).")};
// Raised both when reading a file's facts and when reading glyphs, for a face that is not scalable
// and lists no strikes.
inline constexpr MessageId NoOutlinesNorBitmaps{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font has neither outlines nor bitmaps.")};
// A frame whose %1 is a lower-case phrase; DamagedGlyphs begins in lower case and reads on from
// "The font file is".
inline constexpr MessageId FontFileIs{"FilesMessages",
                                      QT_TRANSLATE_NOOP("FilesMessages", "The font file is %1.")};
// %1 is a counted Glyphs text, as DamagedGlyphsText builds it: a count of 1 gives "1 glyph", a
// count of 3 gives "3 glyphs".
inline constexpr MessageId DamagedGlyphs{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "damaged: %1 of the set cannot be read from it")};
// %1 is the code's hexadecimal digits from core::CodeHex, written after the U+ in the text.
// ReferenceFromFontFile raises this also when the font lists the code but its glyph is damaged,
// since both leave no glyph.
inline constexpr MessageId NoGlyphForCode{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "The font has no glyph for U+%1.")};

// Counts and the report of an import
inline constexpr MessageId Glyphs{"FilesMessages", QT_TRANSLATE_N_NOOP("FilesMessages", "%n glyph"),
                                  "%n glyphs"};
// The macro carries only the singular source, so the English plural of Glyphs, Codes and Pixels
// follows as a third field.
inline constexpr MessageId Codes{"FilesMessages", QT_TRANSLATE_N_NOOP("FilesMessages", "%n code"),
                                 "%n codes"};
inline constexpr MessageId Pixels{"FilesMessages", QT_TRANSLATE_N_NOOP("FilesMessages", "%n pixel"),
                                  "%n pixels"};
// Differs from Imported by a %3 in parentheses after the missing count; the cropped count
// therefore moves from %3 in Imported to %4 here, and the two texts must be filled with that in
// mind.
inline constexpr MessageId ImportedWithCodes{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "Imported %1, %2 missing (%3), %4 cropped.")};
inline constexpr MessageId Imported{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "Imported %1, %2 missing, %3 cropped.")};

// vkp patches: their errors and warnings, and why a record is not written
inline constexpr MessageId SyntaxError{"FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "syntax error")};
inline constexpr MessageId PragmaStillAtEnd{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "pragma %1 is still %2 at the end of the file")};
inline constexpr MessageId PragmaAlready{"FilesMessages",
                                         QT_TRANSLATE_NOOP("FilesMessages", "pragma %1 is already %2")};
// Enabled and Disabled stand alone as texts, so each is translated without the sentence it may be
// placed into.
inline constexpr MessageId Enabled{"FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "enabled")};
inline constexpr MessageId Disabled{"FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "disabled")};
inline constexpr MessageId UnknownPragma{"FilesMessages",
                                         QT_TRANSLATE_NOOP("FilesMessages", "unknown pragma \"%1\"")};
inline constexpr MessageId OffsetInForceAtEnd{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "the offset is still in force at the end of the file")};
inline constexpr MessageId UnclosedComment{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "unclosed /* comments out the rest of the file")};
inline constexpr MessageId CommentEndAlone{"FilesMessages",
                                           QT_TRANSLATE_NOOP("FilesMessages", "*/ without /*")};
// FFFFFFFF is the largest 32-bit value in 8 hexadecimal digits; %1 is the subject of the sentence,
// and OffsetWord and AddressWord below are nouns that fit it.
inline constexpr MessageId AboveLastAddress{"FilesMessages",
                                            QT_TRANSLATE_NOOP("FilesMessages", "%1 above FFFFFFFF")};
inline constexpr MessageId OffsetWord{"FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "offset")};
inline constexpr MessageId AddressWord{"FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "address")};
inline constexpr MessageId MoreThanTwoFields{"FilesMessages",
                                             QT_TRANSLATE_NOOP("FilesMessages", "more than two data fields")};
inline constexpr MessageId NoDataAfterAddress{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "no data after the address")};
inline constexpr MessageId NoNewData{"FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "no new data")};
inline constexpr MessageId OldShorterThanNew{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "old data shorter than new data")};
// This and OffsetPastLastAddress name the two ends of the 32-bit range an address moved by an
// offset can leave: below 0 and past FFFFFFFF.
inline constexpr MessageId OffsetBelowZero{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "the offset puts the address below 0")};
inline constexpr MessageId OffsetPastLastAddress{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "the offset puts the address past FFFFFFFF")};
inline constexpr MessageId Placeholder{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "placeholder instead of patch data")};
// 8 hexadecimal digits and 32 binary digits both make 32 bits, the same width as the FFFFFFFF
// bound above.
inline constexpr MessageId HexDigitCount{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "0x takes 1 to 8 hexadecimal digits")};
inline constexpr MessageId BinaryDigitCount{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "0n takes 1 to 32 binary digits")};
inline constexpr MessageId DecimalDigitCount{
    "FilesMessages",
    QT_TRANSLATE_NOOP("FilesMessages", "0i takes 1 to 3, 5, 8, 10, 13, 15, 17 or 20 digits")};
// DecimalOutOfByte and DecimalOutOfBytes split singular and plural as two plain texts instead of
// the %n form, so %1 is an ordinary number and one of the two must be picked by whoever raises it.
inline constexpr MessageId DecimalOutOfByte{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "0i number out of the range of its %1 byte")};
inline constexpr MessageId DecimalOutOfBytes{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "0i number out of the range of its %1 bytes")};
inline constexpr MessageId UnicodeEscapeInNarrow{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "\\u only in '...' strings")};
inline constexpr MessageId HexEscapeDigits{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "\\x takes 2 hexadecimal digits")};
inline constexpr MessageId UnicodeEscapeDigits{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "\\u takes 4 hexadecimal digits")};
inline constexpr MessageId HexEscapeAbove7E{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "\\x above 7E in a \"...\" string")};
inline constexpr MessageId OctalEscapeAbove377{"FilesMessages",
                                               QT_TRANSLATE_NOOP("FilesMessages", "octal escape above 377")};
inline constexpr MessageId UnknownEscape{"FilesMessages",
                                         QT_TRANSLATE_NOOP("FilesMessages", "unknown escape in a string")};
inline constexpr MessageId UnclosedString{"FilesMessages",
                                          QT_TRANSLATE_NOOP("FilesMessages", "unclosed string")};
inline constexpr MessageId CommentInString{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "unescaped /*, */ or // in a string")};
inline constexpr MessageId OddHexDigits{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "odd number of hexadecimal digits")};
inline constexpr MessageId PhoneAddresses{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "phone addresses taken from A0000000")};
// %1 is the position the bytes start from.
inline constexpr MessageId ReachesPastImageEnd{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "the bytes at %1 reach past the image end")};
// This and the texts down to NoOldUnchecked have no slots; each is a whole reason on its own.
inline constexpr MessageId UndoDisabledHere{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "not reverted: the patch disables undo here")};
inline constexpr MessageId NoOldToRevertTo{"FilesMessages",
                                           QT_TRANSLATE_NOOP("FilesMessages", "no old data to revert to")};
inline constexpr MessageId AlreadyReverted{"FilesMessages",
                                           QT_TRANSLATE_NOOP("FilesMessages", "already reverted; skipped")};
inline constexpr MessageId AlreadyApplied{"FilesMessages",
                                          QT_TRANSLATE_NOOP("FilesMessages", "already applied; skipped")};
inline constexpr MessageId HoldsNeither{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "holds neither the new nor the old bytes")};
inline constexpr MessageId OldBytesDiffer{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "the old bytes differ from the image")};
inline constexpr MessageId NoOldUnchecked{
    "FilesMessages", QT_TRANSLATE_NOOP("FilesMessages", "no old data; the bytes there are not checked")};

} // namespace karvel::files::messages

namespace karvel::files {

// Points at each MessageId declared above once, in the order they are declared. A text left out of
// this array still compiles, so nothing here catches one added to the namespace but not to the
// list.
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
    &messages::SyntaxError,
    &messages::PragmaStillAtEnd,
    &messages::PragmaAlready,
    &messages::Enabled,
    &messages::Disabled,
    &messages::UnknownPragma,
    &messages::OffsetInForceAtEnd,
    &messages::UnclosedComment,
    &messages::CommentEndAlone,
    &messages::AboveLastAddress,
    &messages::OffsetWord,
    &messages::AddressWord,
    &messages::MoreThanTwoFields,
    &messages::NoDataAfterAddress,
    &messages::NoNewData,
    &messages::OldShorterThanNew,
    &messages::OffsetBelowZero,
    &messages::OffsetPastLastAddress,
    &messages::Placeholder,
    &messages::HexDigitCount,
    &messages::BinaryDigitCount,
    &messages::DecimalDigitCount,
    &messages::DecimalOutOfByte,
    &messages::DecimalOutOfBytes,
    &messages::UnicodeEscapeInNarrow,
    &messages::HexEscapeDigits,
    &messages::UnicodeEscapeDigits,
    &messages::HexEscapeAbove7E,
    &messages::OctalEscapeAbove377,
    &messages::UnknownEscape,
    &messages::UnclosedString,
    &messages::CommentInString,
    &messages::OddHexDigits,
    &messages::PhoneAddresses,
    &messages::ReachesPastImageEnd,
    &messages::UndoDisabledHere,
    &messages::NoOldToRevertTo,
    &messages::AlreadyReverted,
    &messages::AlreadyApplied,
    &messages::HoldsNeither,
    &messages::OldBytesDiffer,
    &messages::NoOldUnchecked,
};

} // namespace karvel::files
