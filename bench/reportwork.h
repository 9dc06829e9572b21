#pragma once
// The work measured on a report file: reading it into the model and writing it again.
//
// The model is a stand-in that walks the file through clsXml as the report model's
// readXml does, and writes it through the frame writer by the report file's rules.

#include <QByteArray>
#include <QString>

#include <vector>

class ReportWork
{
public:
    /// Reads the file into the model; false (after the reader's message) when it cannot.
    bool read(const QString &path);
    /// Writes the model to the path without waiting for the disk: the bytes as the
    /// writer produces them, written out, the flush to the disk left aside.
    bool write(const QString &path) const;

    /// What the model holds: documents, and the original files and 予備 entries of all.
    struct Counts {
        qsizetype documents = 0, originals = 0, reserves = 0;
    };
    Counts counts() const;

private:
    struct Original {
        QString file, software;
    };
    struct Document {
        QString leaves[7];
        std::vector<Original> originals;
        QString remark;
        std::vector<QString> reserves;
    };
    QByteArray bytes() const;

    std::vector<Document> m_documents;
};
