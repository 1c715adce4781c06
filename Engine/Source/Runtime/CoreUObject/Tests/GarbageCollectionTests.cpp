/*
 * Checks what the garbage collector keeps, what it destroys and what it clears. The fixture roots
 * one vehicle, Owner, and the tests hang parts on it or on other holders, run CollectGarbage() and
 * look at the result through weak pointers, which do not affect it. Objects are counted as well,
 * so each test starts from a collected state and cleans up after itself.
 */
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Object is a plain pointer that reflection cannot see; reporting it to the collector is what
// keeps it alive.
struct FTestHolderOutsideObjects : FGCObject
{
	void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
	UObject* Object = nullptr;
};

// Outlives every test, as a style set or other process-wide holder of the game does.
std::unique_ptr<FTestHolderOutsideObjects> GHolderUntilExit;
} // namespace

class GarbageCollectionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ProcessNewlyLoadedUObjects();
		// Clears what earlier tests left behind, which would otherwise be destroyed during a test
		// and upset its object count.
		CollectGarbage();
		Owner = NewObject<UTestVehicle>();
		Owner->AddToRoot();
	}
	void TearDown() override
	{
		// Once unrooted, Owner and whatever only it kept alive go in the collection that follows.
		Owner->RemoveFromRoot();
		CollectGarbage();
	}

	UTestPart* MakePart() { return NewObject<UTestPart>(); }

	UTestVehicle* Owner = nullptr;
};

TEST_F(GarbageCollectionTest, ReachableObjectsAreKeptAndTheRestCollected)
{
	FTestHolderOutsideObjects Holder;
	UTestReferencer* Referencer = NewObject<UTestReferencer>();
	Referencer->AddToRoot();
	struct FCase
	{
		const char* How;
		// Weak, so that the table of cases does not itself keep the parts alive.
		TWeakObjectPtr<UTestPart> Part;
		bool bKept;
	};
	TArray<FCase> Cases;
	auto Add = [&](const char* How, UTestPart* Part, bool bKept) { Cases.Add(FCase{How, Part, bKept}); };
	Add("UPROPERTY object", (UTestPart*)(Owner->Held = MakePart()), true);
	Owner->HeldList.Add(MakePart());
	Add("UPROPERTY array", (UTestPart*)Owner->HeldList[0], true);
	Add("UPROPERTY static array", (UTestPart*)(Owner->HeldSlots[1] = MakePart()), true);
	Add("UPROPERTY struct", (UTestPart*)(Owner->Holder.Held = MakePart()), true);
	Owner->SparePart = MakePart();
	Add("UPROPERTY subobject pointer", Owner->SparePart.Get(), true);
	Add("FGCObject", (UTestPart*)(Holder.Object = MakePart()), true);
	Add("AddReferencedObjects hook", (UTestPart*)(Referencer->Hidden = MakePart()), true);
	UTestPart* Rooted = MakePart();
	Rooted->AddToRoot();
	Add("root set", Rooted, true);
	// Kept by the object that made it, without a reflected reference.
	Add("default subobject", Owner->Part, true);
	Owner->Part = nullptr;
	Add("unreferenced", MakePart(), false);
	UTestPart* OnlyWeak = MakePart();
	Owner->Watched = OnlyWeak;
	Add("weak property only", OnlyWeak, false);

	const int32 Before = GetNumObjects();
	CollectGarbage();
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Part.IsValid(), Case.bKept) << Case.How;
	}
	// Exactly two objects go: the unreferenced part and the one seen only by the weak property.
	// Another number would mean that something outside the table was lost or created.
	EXPECT_EQ(GetNumObjects(), Before - 2);
	EXPECT_FALSE(Owner->Watched.IsValid());
	EXPECT_TRUE(Owner->Watched.IsStale());
	// Without this the part would stay rooted and outlive the test.
	Rooted->RemoveFromRoot();
	Referencer->RemoveFromRoot();
}

TEST_F(GarbageCollectionTest, PendingKillObjectIsCollectedAndItsReferencesCleared)
{
	UTestPart* Doomed = MakePart();
	Owner->Held = Doomed;
	Owner->HeldList.Add(Doomed);
	TWeakObjectPtr<UTestPart> Weak(Doomed);
	Doomed->MarkPendingKill();
	// Marking hides the object from weak pointers at once, though it exists until the collection;
	// passing true still reaches it.
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Weak.IsValid(true));
	CollectGarbage();
	EXPECT_EQ(Owner->Held, nullptr);
	// The array entry is set to null, not removed, so the indices of other entries would not
	// shift.
	ASSERT_EQ(Owner->HeldList.Num(), 1);
	EXPECT_EQ(Owner->HeldList[0], nullptr);
	EXPECT_FALSE(Weak.IsValid(true));
}

TEST_F(GarbageCollectionTest, CollectedObjectsLoseTheirNameAndTheirWeakBindings)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/Tests/Scrapyard"));
	// Rooting the package does not save Listener: an outer does not keep the objects inside it
	// alive. Both delegates bind weakly, so nothing else holds it either.
	Package->AddToRoot();
	UTestVehicle* Listener = NewObject<UTestVehicle>(Package, nullptr, FName(TEXT("Listener")));
	TBaseDelegate<void(int32)> Native = TBaseDelegate<void(int32)>::CreateUObject(Listener, &UTestVehicle::ReceiveScore);
	Owner->OnScoreChanged.AddDynamic(Listener, &UTestVehicle::ReceiveScore);
	Native.ExecuteIfBound(5);
	EXPECT_EQ(Listener->LastScoreReceived, 5);

	CollectGarbage();
	EXPECT_EQ(FindObject<UTestVehicle>(Package, TEXT("Listener")), nullptr);
	EXPECT_FALSE(Native.IsBound());
	EXPECT_FALSE(Native.ExecuteIfBound(6));
	EXPECT_FALSE(Owner->OnScoreChanged.IsBound());
	// Must pass over the dead listener without calling it.
	Owner->OnScoreChanged.Broadcast(7);
	// The name is free again.
	EXPECT_NE(NewObject<UTestVehicle>(Package, nullptr, FName(TEXT("Listener"))), nullptr);
	Package->RemoveFromRoot();
}

// The holder is destroyed while the program exits, after the holders registered during the tests; the program
// must still end cleanly.
TEST(GarbageCollectionHolders, AHolderMayLiveUntilTheProgramEnds)
{
	GHolderUntilExit = std::make_unique<FTestHolderOutsideObjects>();
	EXPECT_TRUE(FGCObject::GetAllReferencers().Contains(GHolderUntilExit.get()));
}
