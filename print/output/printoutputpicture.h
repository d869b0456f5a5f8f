// A picture file drawn across the page of the current job (the duplicate mark, form
// backgrounds), or its name in large pale letters when there is no picture to draw.
#pragma once

#include <QString>

namespace kvb {

// Draws the picture 740 page units wide from (0, 0), with its own proportions. A missing ".GIF"
// is looked for as the ".WMF" of the same name. When no file is there, or it holds no picture
// this workstation can read, the file's name without extension is written in upper case, Arial 90
// bold, colour RGB(204, 213, 204), centred in (0, 500)-(740, 600); the colour is black again
// afterwards.
void PrintPictureFile(const QString& path);

} // namespace kvb
