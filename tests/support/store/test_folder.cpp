/*
 * Joins the store's file name onto the temporary folder's path.
 */
#include "test_folder.h"

#include "case_store.h"

TestFolder::TestFolder() = default;

QString TestFolder::storePath() const
{
    return m_dir.filePath(CaseStore::FileName);
}
