#pragma once
// The contents of the language tables, split by language and, for the voices,
// by chapter, so that each file stays readable for the writers. Only the
// table constructors in locale.cpp call these.
#include <initializer_list>
#include <string>

#include "presentation/locale.h"

namespace nal {

// Adds every text in table order. en and en_no_sub share these texts and
// differ only in the name of their language.
void add_english_texts(Locale& table, const std::string& language_name);
void add_french_texts(Locale& table);

// Adds every voice, in the order of the voice list, each voice's lines in order.
void add_english_subtitles(Locale& table);
void add_french_subtitles(Locale& table);

// One voice's lines, each "<seconds>|<text>", the last one a clearing line.
void add_voice(Locale& table, const char* voice_key, std::initializer_list<const char*> lines);

// The voices of the chapters, grouped as the subtitle files are.
void add_english_voices_0_1(Locale& table);
void add_english_voices_2_3(Locale& table);
void add_english_voices_4_5(Locale& table);
void add_english_voices_6_7(Locale& table);
void add_french_voices_0_1(Locale& table);
void add_french_voices_2_3(Locale& table);
void add_french_voices_4_5(Locale& table);
void add_french_voices_6_7(Locale& table);

}  // namespace nal
