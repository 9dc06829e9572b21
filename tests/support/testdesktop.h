#pragma once
// Test support: a desktop of the test's own, with programs that only write down how they
// were started.

#include <QString>
#include <QStringList>

#include <memory>

/// A desktop laid out below a folder of the test: a PDF viewer associated with ".pdf"
/// under a display name and a version, and a default web browser. Files of ".zzqq" have
/// no program. What the desktop changed in the system's settings comes back when it goes.
/// What the tests expect of the programs, and how the system writes it, is told here.
class TestDesktop
{
public:
    enum class Programs {
        ViewerAndBrowser,
        None, ///< no program for any file type, and no browser
    };

    explicit TestDesktop(const QString &root, Programs programs = Programs::ViewerAndBrowser);
    ~TestDesktop();
    TestDesktop(const TestDesktop &) = delete;
    TestDesktop &operator=(const TestDesktop &) = delete;

    /// Takes the default browser away, or brings it back.
    void chooseBrowser(bool chosen);

    /// The viewer's path as the lookup of ".pdf" gives it.
    QString viewer() const;
    /// The viewer's name as the common layer gives it, with its version where the system
    /// keeps one: "ビューアー" or "ビューアー [9.4.0.195]".
    QString viewerName() const;
    /// The version that the viewer's file carries; empty where the system keeps none.
    QString viewerVersion() const;

    /// The arguments with which the viewer is started on the PDF at the page (empty: at
    /// its start), and the browser on the file.
    QStringList viewerArguments(const QString &pdf, const QString &page) const;
    QStringList browserArguments(const QString &file) const;

    /// The arguments with which the viewer or the browser was started last, once it has
    /// written them down (waiting up to ten seconds); the record is removed. Fails the
    /// test when none came.
    QStringList viewerStartedWith() const;
    QStringList browserStartedWith() const;

private:
    QString browser() const;

    struct System;
    std::unique_ptr<System> m_system;
};
