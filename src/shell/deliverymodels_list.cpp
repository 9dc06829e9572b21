#include "shell/deliverymodels.h"

#include "construction_docs/clsconstruct.h"
#include "design_report/clsreport.h"
#include "drawing/clsdraw.h"

namespace detail {

bool useFreshListModel(ModelKind kind, int constDocKind, ModelUse use, const QString &path)
{
    const auto useOn = [&](auto &&model) {
        return use == ModelUse::Save ? model.saveXml(path) : model.readXml(path);
    };
    if (kind == ModelKind::Report)
        return useOn(clsReport());
    if (kind == ModelKind::Draw)
        return useOn(clsDraw());
    clsConstruct model;
    model.fileKind(constDocKind);
    return useOn(model);
}

} // namespace detail
