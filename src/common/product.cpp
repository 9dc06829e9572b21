/*
 * Gives the maker contact, which the build defines as a string literal.
 */
#include "common/product.h"

namespace product {
QString makerContact()
{
    return QStringLiteral(VELMORA_MAKER_CONTACT);
}
} // namespace product
