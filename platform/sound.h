#pragma once
// Playing a wave file in the background, in place of the Windows multimedia call.

#include <QString>

#include <cstdint>

constexpr uint32_t SND_ASYNC = 0x1;     // return at once, play in the background
constexpr uint32_t SND_NODEFAULT = 0x2; // silence, not a default sound, when the file can't play

// Starts playing the wave file at `path` (a Windows path, in the local 8-bit encoding) and
// returns at once; a new sound replaces one still playing. Answers nonzero when the file was
// handed to the audio system. A missing or unplayable file, or no audio device, gives silence.
int32_t sndPlaySoundA(const char *path, uint32_t flags);

// The local file that a Windows path stands for: a drive letter D: maps to the folder "drives/D"
// of the program's data; a path without a drive is taken as it is. Backslashes become slashes.
QString localPathOf(const QString &windowsPath);
