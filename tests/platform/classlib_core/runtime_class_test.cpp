// Run-time classes: kind tests, dynamic creation and lookup by name.
#include <classlib/classlib.h>

#include <gtest/gtest.h>

namespace
{
class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape
{
    DECLARE_DYNCREATE(CCircle)
public:
    int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)
} // namespace

TEST(RuntimeClass, KindTestsFollowTheBaseChain)
{
    CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CFile)));
    EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, (CObject*)&circle), &circle);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CFile, (CObject*)&circle), nullptr);
}

TEST(RuntimeClass, CreatesByNameAndRefusesAbstractOnes)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CCircle");
    ASSERT_EQ(pClass, RUNTIME_CLASS(CCircle));
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(((CCircle*)pObject)->m_nRadius, 7);
    delete pObject;

    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CFile"), RUNTIME_CLASS(CFile)); // the library's own classes
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
}
