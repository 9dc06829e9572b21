#pragma once
// The models as the deliverable services use them: a fresh one for a single write or read.

#include <QString>

struct DeliveryPlace;

enum class ModelKind { IndexD, IndexC, Report, Draw, Construct };

/// The model of a place's management file in a delivery kind.
ModelKind modelOfPlace(const DeliveryPlace &place, int deliveryKind);

enum class ModelUse {
    Save, ///< writes what a fresh model writes: false after the writer's save-failure message
    Read, ///< reads the whole file into it, then drops it: false after the reader's messages
};

/// Makes a fresh model of the kind (for Construct, of the document kind) and uses it once
/// on the file.
bool useFreshModel(ModelKind kind, int constDocKind, ModelUse use, const QString &path);

namespace detail {
/// useFreshModel for the list files, in a source of its own: their models' names would
/// clash with those of the index models.
bool useFreshListModel(ModelKind kind, int constDocKind, ModelUse use, const QString &path);
} // namespace detail
