#pragma once
// What the house ads and the bonus button say, in English and Russian ("Translate" picks).
#include "localization/ui_texts.h"

namespace trickery::adtext {

/// The full-screen card between levels.
inline constexpr loc::TwoLang Interstitial{"Advertisement", "Реклама"};
/// The rewarded video: an ad too, and what watching it to the end brings.
inline constexpr loc::TwoLang Rewarded{"Ad · a hint at the end", "Реклама · подсказка в конце"};
/// The bottom banner, which opens the game's store page.
inline constexpr loc::TwoLang Banner{"Ad · Enjoying Trickery? Rate it!",
                                     "Реклама · Нравится игра? Оцените!"};
/// Bonus pressed before the video has loaded; it shows once loaded.
inline constexpr loc::TwoLang VideoLoading{"The video is loading…", "Видео загружается…"};
/// Bonus pressed with no video to be had.
inline constexpr loc::TwoLang NoVideo{"No video right now. Try again later.",
                                      "Видео пока нет. Попробуйте позже."};

}  // namespace trickery::adtext
