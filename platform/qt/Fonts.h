// SPDX-License-Identifier: MIT
// The window fonts the programs were designed with, and the installed fonts that stand in for them.
#pragma once
#include <QFont>
#include <QString>

namespace platform {

// The faces the windows and pictures name.
enum class Face { PGothic, Gothic, PMincho, Mincho };

// The face's name as the windows were designed with it, in UTF-8.
const char* FaceName(Face face);

// The installed font family that stands in for a face name; any other name
// (an installed family given by itself) stays as it is.
QString InstalledFamily(const QString& faceName);

// A window font of the face, with its character height in pixels.
QFont WindowFont(Face face, int pixelHeight, bool bold = false, bool italic = false);

}  // namespace platform
