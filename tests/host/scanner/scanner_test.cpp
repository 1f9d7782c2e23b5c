#include "twain_client.h"

#include <gtest/gtest.h>

TEST(Probe, Smoke)
{
    ASSERT_TRUE(TwainClient::InstallSource());
    TwainClient client;
    ASSERT_TRUE(client.Load());
    ASSERT_TRUE(client.OpenManager());
    TW_IDENTITY first{};
    EXPECT_EQ(client.Manager(DAT_IDENTITY, MSG_GETFIRST, &first), TWRC_SUCCESS);
    printf("first: %s / %s id %u\n", first.ProductName, first.Manufacturer, (unsigned)first.Id);
    ASSERT_TRUE(client.OpenSource("Halvo Virtual Scanner"));
    printf("opened id %u %s\n", (unsigned)client.SourceIdentity().Id, client.SourceIdentity().ProductName);
    EXPECT_EQ(client.SetOne(ICAP_XFERMECH, TWTY_UINT16, TWSX_MEMORY), TWRC_SUCCESS);
    EXPECT_EQ(client.SetOne(ICAP_XRESOLUTION, TWTY_FIX32, 50), TWRC_SUCCESS);
    EXPECT_EQ(client.SetOne(ICAP_YRESOLUTION, TWTY_FIX32, 50), TWRC_SUCCESS);
    EXPECT_EQ(client.Enable(false), TWRC_SUCCESS);
    EXPECT_EQ(client.WaitForSource(), MSG_XFERREADY);
    MemoryImage image = client.MemoryTransfer(65536);
    printf("result %d strips %zu w %d h %d\n", image.result, image.strips.size(), (int)image.info.ImageWidth,
           (int)image.info.ImageLength);
    TW_UINT16 pending = 9;
    EXPECT_EQ(client.EndTransfer(pending), TWRC_SUCCESS);
    EXPECT_EQ(pending, 0);
}
