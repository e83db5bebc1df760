#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <string>
#include <vector>

namespace lz::test {

// The files anywhere under root that hold bytes, hidden ones included: where a secret has
// been left behind on disk.
inline std::vector<std::string> FilesHolding(const QString& root, const std::string& bytes) {
    std::vector<std::string> holders;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().toStdString().find(bytes) != std::string::npos) {
            holders.push_back(file.fileName().toStdString());
        }
    }
    return holders;
}

}  // namespace lz::test
