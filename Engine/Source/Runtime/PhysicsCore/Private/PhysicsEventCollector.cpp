/*
 * Reads Bullet's contact manifolds and turns them into overlap and contact events. A tick runs
 * BeginTick, then CollectSubstep after each substep, then EndTick. Overlaps persists from tick to
 * tick and is compared with each substep's findings, whereas Contacts gathers impulses within one
 * tick and is emptied by EndTick.
 */
#include "PhysicsEventCollector.h"

#include "PhysicsBody.h"
#include "PhysicsCollisionRules.h"
#include "PhysicsConversions.h"

namespace
{
// Points this close (m) count as touching for contact reports even before the solver pushes on them.
constexpr btScalar TouchDistance = 0.005f;
} // namespace

// Overlaps is left alone here, so a pair that stays in touch across ticks does not begin again.
void FPhysicsEventCollector::BeginTick()
{
	OverlapEvents.Reset();
	ContactEvents.Reset();
	Contacts.clear();
}

void FPhysicsEventCollector::CollectSubstep(btDispatcher& Dispatcher)
{
	std::set<FPairKey> NowOverlapping;
	const int32 NumManifolds = Dispatcher.getNumManifolds();
	for (int32 ManifoldIndex = 0; ManifoldIndex < NumManifolds; ++ManifoldIndex)
	{
		const btPersistentManifold* Manifold = Dispatcher.getManifoldByIndexInternal(ManifoldIndex);
		const FPhysicsBody* Body0 = FPhysicsBody::FromObject(Manifold->getBody0());
		const FPhysicsBody* Body1 = FPhysicsBody::FromObject(Manifold->getBody1());
		if (!Body0 || !Body1 || Manifold->getNumContacts() == 0)
		{
			continue;
		}
		// The smaller handle goes first, so a pair has one key whichever way round Bullet stores
		// it: bodies 7 and 3 give (3, 7).
		const bool bSwap = Body1->Handle < Body0->Handle;
		const FPairKey Key = bSwap ? FPairKey(Body1->Handle, Body0->Handle) : FPairKey(Body0->Handle, Body1->Handle);
		const EPhysicsPairInteraction Interaction = GetPairInteraction(*Body0, *Body1);

		if (Interaction == EPhysicsPairInteraction::Overlap)
		{
			for (int32 PointIndex = 0; PointIndex < Manifold->getNumContacts(); ++PointIndex)
			{
				// Zero or negative distance means touching or penetrating; one such point is
				// enough.
				if (Manifold->getContactPoint(PointIndex).getDistance() <= 0)
				{
					NowOverlapping.insert(Key);
					break;
				}
			}
		}
		else if (Interaction == EPhysicsPairInteraction::Block && (Body0->bNotifyRigidBodyCollision || Body1->bNotifyRigidBodyCollision))
		{
			for (int32 PointIndex = 0; PointIndex < Manifold->getNumContacts(); ++PointIndex)
			{
				const btManifoldPoint& Point = Manifold->getContactPoint(PointIndex);
				// A point 0.008 m apart is skipped at zero impulse but kept once the solver has
				// pushed on it.
				if (Point.getDistance() > TouchDistance && Point.getAppliedImpulse() <= 0)
				{
					continue;
				}
				// Bullet's normal points from body 1 towards body 0.
				const btVector3 NormalTowardsFirst = bSwap ? -Point.m_normalWorldOnB : Point.m_normalWorldOnB;
				// The entry is created even for a zero impulse, so a mere touch is still reported.
				// BestImpulse starts at -1 so that such a point can supply the position and
				// normal.
				FContactSum& Sum = Contacts[Key];
				Sum.Impulse += NormalTowardsFirst * Point.getAppliedImpulse();
				if (Point.getAppliedImpulse() > Sum.BestImpulse)
				{
					Sum.BestImpulse = Point.getAppliedImpulse();
					Sum.BestPoint = (Point.getPositionWorldOnA() + Point.getPositionWorldOnB()) * btScalar(0.5);
					Sum.BestNormal = NormalTowardsFirst;
				}
			}
		}
	}

	for (const FPairKey& Key : Overlaps)
	{
		if (!NowOverlapping.count(Key))
		{
			OverlapEvents.Add(FPhysicsOverlapEvent{Key.first, Key.second, false});
		}
	}
	for (const FPairKey& Key : NowOverlapping)
	{
		if (!Overlaps.count(Key))
		{
			OverlapEvents.Add(FPhysicsOverlapEvent{Key.first, Key.second, true});
		}
	}
	// Replace the old set only after both comparisons, which need it. A pair that parts and meets
	// again within a tick yields both events.
	Overlaps = std::move(NowOverlapping);
}

void FPhysicsEventCollector::EndTick()
{
	for (const auto& [Key, Sum] : Contacts)
	{
		FPhysicsContactEvent& Event = ContactEvents[ContactEvents.AddDefaulted()];
		Event.BodyA = Key.first;
		Event.BodyB = Key.second;
		Event.Location = FromBtLength(Sum.BestPoint);
		// Opposed impulses can cancel, for example equal pushes along +X and -X; the strongest
		// point's normal then avoids normalizing a zero vector.
		const btVector3 Direction = Sum.Impulse.length2() > SIMD_EPSILON ? Sum.Impulse.normalized() : Sum.BestNormal;
		Event.Normal = FromBtDirection(Direction);
		// N s -> kg cm/s.
		Event.NormalImpulse = FromBtLength(Sum.Impulse);
	}
	Contacts.clear();
}

void FPhysicsEventCollector::ForgetBody(FPhysicsBodyHandle Body)
{
	for (auto It = Overlaps.begin(); It != Overlaps.end();)
	{
		// erase returns the next iterator, since the erased one can no longer be advanced.
		It = (It->first == Body || It->second == Body) ? Overlaps.erase(It) : std::next(It);
	}
	for (auto It = Contacts.begin(); It != Contacts.end();)
	{
		It = (It->first.first == Body || It->first.second == Body) ? Contacts.erase(It) : std::next(It);
	}
}

TArray<FPhysicsBodyHandle> FPhysicsEventCollector::GetOverlappingBodies(FPhysicsBodyHandle Body) const
{
	TArray<FPhysicsBodyHandle> Result;
	for (const FPairKey& Key : Overlaps)
	{
		if (Key.first == Body)
		{
			Result.Add(Key.second);
		}
		else if (Key.second == Body)
		{
			Result.Add(Key.first);
		}
	}
	Result.Sort();
	return Result;
}
