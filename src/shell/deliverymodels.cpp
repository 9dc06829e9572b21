#include "shell/deliverymodels.h"

#include "common/deliverytables.h"
#include "common/globals.h"
#include "construction_index/constructionindex.h"
#include "design_index/designindex.h"

ModelKind modelOfPlace(const DeliveryPlace &place, int deliveryKind)
{
    const QString folder = place.folderName();
    if (folder.isEmpty())
        return deliveryKind == kConstructionWorks ? ModelKind::IndexC : ModelKind::IndexD;
    if (folder == u"REPORT")
        return ModelKind::Report;
    if (folder == u"DRAWING" || folder == u"DRAWINGF")
        return ModelKind::Draw;
    return ModelKind::Construct;
}

bool useFreshModel(ModelKind kind, int constDocKind, ModelUse use, const QString &path)
{
    const auto useOn = [&](IndexModel &&model) {
        return use == ModelUse::Save ? model.saveXml(path) : model.readXml(path);
    };
    switch (kind) {
    case ModelKind::IndexD:
        return useOn(clsIndexD());
    case ModelKind::IndexC:
        return useOn(clsIndexC());
    default:
        return detail::useFreshListModel(kind, constDocKind, use, path);
    }
}
