// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The benchmarks' TV guide: 200,000 programmes, 500 channels over 14 days from 14 December 2026
// 06:00 UTC, with titles, episode titles, descriptions, categories and episode numbers.
namespace BenchGuide {

inline constexpr int channelCount = 500;
inline constexpr int days = 14;
inline constexpr int perChannel = 400; // 200,000 in all

inline const char *const words[] = {"Café", "Crème", "Journal", "Abenteuer", "Wetter", "Новости", "Дом", "Noche",
                                    "Detective", "Garden", "Kitchen", "Island", "Über", "Straße", "Mystery", "Quiz",
                                    "Science", "Nature", "Football", "Opera", "Tagesschau", "Comedy", "Drama", "Live"};
inline constexpr int wordCount = sizeof(words) / sizeof(words[0]);

// A series' title: two or three words and a number; 3000 series.
QByteArray title(int series);
// Writes the guide, gzip-compressed, to path; with programmes, that many (a multiple of the
// channels) over as many more days, the programmes as long as in the usual guide.
void generate(const QString &path, int programmes = channelCount * perChannel);

} // namespace BenchGuide
