#pragma once
// The one error type of the program: a Japanese description and a number, which
// the error box shows (53 file not found, 75 path/file access, ...).

#include <QString>

#include <exception>

namespace platform {

enum ErrorNumber {
    kErrInvalidCall = 5,
    kErrSubscript = 9,
    kErrFileNotFound = 53,
    kErrFileAlreadyOpen = 55,
    kErrDeviceIo = 57,
    kErrFileExists = 58,
    kErrDiskFull = 61,
    kErrPermission = 70,
    kErrDiskNotReady = 71,
    kErrPathAccess = 75,
    kErrPathNotFound = 76,
    kErrObjectMissing = 91,
};

class Error : public std::exception
{
public:
    Error(QString description, int number) : m_description(std::move(description)), m_number(number) {}
    const QString &description() const { return m_description; }
    int number() const { return m_number; }
    const char *what() const noexcept override { return "platform::Error"; }

    /// "description(" + number + ")", the number with a leading blank when it is not negative.
    QString boxText() const;

private:
    QString m_description;
    int m_number;
};

/// The error of a number with the description that users know for it; a number without
/// a description of its own gives the path/file access error.
Error errorNumbered(ErrorNumber number);

/// The error of an index outside a list, a table or a grid.
Error subscriptError();

} // namespace platform
