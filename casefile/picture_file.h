#pragma once

#include <QImage>
#include <QString>

// Reads the picture at path, or gives a null image. Only a regular file is opened, and only in
// a way that cannot wait (a FIFO or a device is never read), and a picture whose decoded size
// passes the image reader's allocation limit is refused before it is decoded.
QImage ReadPictureFile(const QString &path);
