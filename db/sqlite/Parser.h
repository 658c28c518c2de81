#pragma once
//
//  W A R N I N G
//  -------------
// This file is not part of the db API. It may change from version to version.

#include "db/sqlite/Ast.h"

#include <QStringView>

namespace db::sqlite {

/// Parses one statement of the module's Oracle SQL: a query, INSERT, UPDATE,
/// DELETE (with or without FROM), an anonymous block `BEGIN ...; END;` of
/// routine calls and DML, or `SET ROLE r [IDENTIFIED BY pw]`. Throws
/// db::TranslationError naming the construct or the position it cannot read;
/// db::Error from the tokenizer.
Statement parseStatement(QStringView sql);

} // namespace db::sqlite
