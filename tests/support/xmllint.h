#pragma once
// Test support: one run of the host's xmllint, by the back end that this system needs.

#include <QString>

/// What xmllint said of one file.
struct XmllintRun {
    enum Outcome {
        Valid,
        Invalid,
        Failed,      ///< xmllint could not be run or did not finish; report says why
        Unavailable, ///< this system has no host xmllint at all; report says why
    };
    Outcome outcome = Failed;
    QString report;
};

/// Runs `xmllint --valid --noout --nonet` over the file, which finds the DTD that the
/// DOCTYPE names beside the file. Waits at most a minute.
XmllintRun runXmllint(const QString &xmlFile);
