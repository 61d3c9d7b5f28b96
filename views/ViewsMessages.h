#pragma once
// The texts of the labels and headers that views/ computes for the panels, in English, under
// the context lupdate files them by. A new text is added here and to kViewsMessages.

#include "core/Message.h"
#include "core/Translatable.h"

namespace karvel::views::messages {

using core::MessageId;

// The width panel
inline constexpr MessageId ReadWidth{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "Read:    %1")};
inline constexpr MessageId CurrentWidth{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "Current: %1")};

// The font area group
inline constexpr MessageId FontArea{
    "ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "Start  :  %1\nEnd   :  %2\n\nFonts size:  %3 k")};
inline constexpr MessageId FontCount{"ViewsMessages",
                                     QT_TRANSLATE_NOOP("ViewsMessages", "%1  Fonts   ( %2 char. )")};

// The font and set tables
inline constexpr MessageId HeightHeader{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", " H.")};
inline constexpr MessageId FontNameHeader{"ViewsMessages",
                                          QT_TRANSLATE_NOOP("ViewsMessages", " Font size/style")};
inline constexpr MessageId WidthHeader{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", " W.")};
inline constexpr MessageId CharSetHeader{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", " Char. set")};
inline constexpr MessageId BaseHeader{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "base")};
inline constexpr MessageId Rows{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "%1 rows")};
inline constexpr MessageId Row{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "%1 row")};
inline constexpr MessageId CharSets{"ViewsMessages", QT_TRANSLATE_NOOP("ViewsMessages", "%1  char. sets")};

// The block bar
inline constexpr MessageId BlockChars{"ViewsMessages",
                                      QT_TRANSLATE_NOOP("ViewsMessages", " Chars : %1  (%2)")};
inline constexpr MessageId BlockCharsCleared{"ViewsMessages",
                                             QT_TRANSLATE_NOOP("ViewsMessages", " Chars : ")};
inline constexpr MessageId BlockCharsUncounted{"ViewsMessages",
                                               QT_TRANSLATE_NOOP("ViewsMessages", "Chars : ")};

} // namespace karvel::views::messages

namespace karvel::views {

inline constexpr const core::MessageId* kViewsMessages[] = {
    &messages::ReadWidth,
    &messages::CurrentWidth,
    &messages::FontArea,
    &messages::FontCount,
    &messages::HeightHeader,
    &messages::FontNameHeader,
    &messages::WidthHeader,
    &messages::CharSetHeader,
    &messages::BaseHeader,
    &messages::Rows,
    &messages::Row,
    &messages::CharSets,
    &messages::BlockChars,
    &messages::BlockCharsCleared,
    &messages::BlockCharsUncounted,
};

} // namespace karvel::views
