#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Reads the picture at path, or gives a null image. Only a regular file is opened, and only in
// a way that cannot wait (a FIFO or a device is never read), and a picture whose decoded size
// passes the image reader's allocation limit is refused before it is decoded. A path that names
// one of the files never to open (under any name) is refused without being opened: on Linux,
// closing any descriptor of a file drops the process's POSIX locks on it, SQLite's included.
QImage ReadPictureFile(const QString &path, const QStringList &neverOpen);
